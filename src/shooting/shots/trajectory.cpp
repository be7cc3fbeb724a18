/*
 * Traces the flight of a shot as line casts from point to point, until one strikes or the range is
 * used up. GetTrajectory does this for straight and curved flights and fills `points` on the way.
 * The Describe functions register the settings it reads, along with those for the look of the
 * lines.
 */
#include "shooting/shots/trajectory.h"

namespace quorvel::shooter {
namespace {

constexpr int kMaxCurvePoints = 10000;  // However fine the resolution.

Vector3 CalculateCurvePoint(const Vector3& start, const Vector3& velocity, float t) {
  return start + velocity * t + Physics::Gravity() * (t * t / 2);
}

}  // namespace

void ShootingBase::Describe(TypeBuilder<ShootingBase>& type) {
  type.Field("material", &ShootingBase::material);
  type.Field("textureMode", &ShootingBase::textureMode);
  type.Field("alignement", &ShootingBase::alignement);
  type.Field("width", &ShootingBase::width);
}

void ShootingTrail::Describe(TypeBuilder<ShootingTrail>& type) {
  type.Base<ShootingBase>();
  type.Field("useShootingTrail", &ShootingTrail::useShootingTrail);
  type.Field("duration", &ShootingTrail::duration);
}

void Trajectory::Describe(TypeBuilder<Trajectory>& type) {
  type.Base<ShootingBase>();
  type.Field("mode", &Trajectory::mode);
  type.Field("offset", &Trajectory::offset);
  type.Field("minVelocity", &Trajectory::minVelocity);
  type.Field("maxVelocity", &Trajectory::maxVelocity);
  type.Field("resolution", &Trajectory::resolution);
  type.Field("maxDistance", &Trajectory::maxDistance);
  type.Field("layerMask", &Trajectory::layerMask);
}

std::optional<RaycastHit> GetTrajectory(const Vector3& origin, const Quaternion& rotation, const Trajectory& trajectory,
                                        float charge, std::vector<Vector3>& points) {
  const Vector3 start = origin + rotation * trajectory.offset;
  const Vector3 forward = rotation * kForward;
  // The last entry of `points` is thus where the flight ended, struck or not.
  const auto extend = [&](const Vector3& from, const Vector3& to) {
    const auto hit = Physics::Linecast(from, to, {trajectory.layerMask, QueryTriggerInteraction::Ignore});
    points.push_back(hit ? hit->point : to);
    return hit;
  };

  points.clear();
  if (trajectory.mode == Trajectory::Mode::Straight) {
    points.push_back(start);
    // Measured from `origin`, not `start`: an offset of 1 forwards and a range of 10 leave a line
    // of 9.
    return extend(start, origin + forward * trajectory.maxDistance);
  }

  // Zero would be divided by below; `points` stays empty.
  if (trajectory.resolution <= 0) return std::nullopt;
  const int steps = std::min(TruncateToInt(trajectory.maxDistance / trajectory.resolution), kMaxCurvePoints);
  const Vector3 velocity = forward * trajectory.Speed(charge);
  // The first piece runs from `origin` to `start`, so that something within the offset is struck
  // as well.
  Vector3 previous = origin;
  float travelled = 0;
  // The range is tested before a piece, so the last one can pass it: leaving gravity aside, an
  // offset of 1 and pieces of 2 reach 11 with a range of 10.
  for (int i = 0; i < steps && travelled <= trajectory.maxDistance; ++i) {
    const Vector3 point = CalculateCurvePoint(start, velocity, trajectory.resolution * static_cast<float>(i));
    if (const auto hit = extend(previous, point)) return hit;
    travelled += Distance(previous, point);
    previous = point;
  }
  return std::nullopt;
}

}  // namespace quorvel::shooter
