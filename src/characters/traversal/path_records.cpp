/*
 * Works out how many seconds a move takes, where a described point lies in the world, and which
 * point of a segment is nearest, from the fields alone and with no state kept between calls.
 */
#include "characters/traversal/path_records.h"

namespace quorvel {

void Translation::Describe(TypeBuilder<Translation>& type) {
  type.Field("mode", &Translation::mode).Field("speed", &Translation::speed).Field("duration", &Translation::duration);
}

float Translation::Get(const Vector3& origin, const Vector3& target) const {
  constexpr float kAlreadyThere = 0.1f;
  const float distance = Distance(origin, target);
  // At 4 metres a second, 6 metres take 1.5 seconds; a speed of zero or less gives 0 and avoids
  // the division.
  if (mode == Mode::BySpeed) return speed > 0 ? distance / speed : 0;
  return distance <= kAlreadyThere ? 0 : duration;
}

void Location::Describe(TypeBuilder<Location>& type) {
  type.Field("type", &Location::type).Field("position", &Location::position).Field("transform", &Location::transform);
  type.ShortForm([](Location& location, const Json& json, Reader& reader) {
    if (json.IsObject()) return false;
    location.type = json.IsArray() ? Type::Position : Type::Transform;
    json.IsArray() ? reader.Read(location.position, json) : reader.Read(location.transform, json);
    return true;
  });
}

Vector3 Location::Get(const Transform& owner) const {
  if (type == Type::Position) return owner.TransformPoint(position);
  return transform ? transform->Position() : owner.Position();
}

Vector3 Segment::NearestSegmentPoint(const Vector3& point) const {
  // The squared length is the divisor below, so a segment under a centimetre collapses to its
  // first end.
  if (Length() < kLeastLength) return pointA;
  const Vector3 along = pointB - pointA;
  return Lerp(pointA, pointB, Dot(point - pointA, along) / LengthSquared(along));
}

}  // namespace quorvel
