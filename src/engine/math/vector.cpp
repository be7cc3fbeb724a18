/*
 * Projections, angles, turns and springs for vectors, with a fallback where an input has no
 * direction. Slerp borrows quaternions for its turn, and the flat SmoothDamp lifts its vectors
 * into space to share the spatial one.
 */
#include "engine/math/vector.h"

#include "engine/math/quaternion.h"

namespace quorvel {

Vector3 Project(const Vector3& v, const Vector3& onto) {
  const float lengthSquared = LengthSquared(onto);
  // Dividing by the squared length means `onto` need not be a unit vector.
  return lengthSquared > 1e-20f ? onto * (Dot(v, onto) / lengthSquared) : kZero;
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal) { return v - Project(v, normal); }

Vector3 Perpendicular(const Vector3& v) {
  const Vector3 direction = Normalized(v);
  const Vector3 result = Normalized(ProjectOnPlane(kUp, direction));
  // Within about 8 degrees of vertical, little of `kUp` is left after projecting, so `kRight`
  // takes over.
  return std::abs(direction.y) < 0.99f ? result : Normalized(ProjectOnPlane(kRight, direction));
}

float Angle(const Vector3& from, const Vector3& to) {
  if (LengthSquared(from) * LengthSquared(to) < 1e-30f) return 0;
  // Stays accurate for nearly parallel vectors, where an arccosine loses digits, and needs no unit
  // lengths.
  return std::atan2(Length(Cross(from, to)), Dot(from, to)) * kRadToDeg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector3 Slerp(const Vector3& from, const Vector3& to, float t) {
  if (Approximately(from, kZero) || Approximately(to, kZero)) return Lerp(from, to, t);
  const Quaternion turn = Slerp(kIdentity, FromToRotation(from, to), t);
  return turn * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
  if (deltaTime <= 0) return current;
  smoothTime = std::max(smoothTime, 1e-4f);
  const float omega = 2 / smoothTime;
  const float decay = std::exp(-omega * deltaTime);
  // The speed limit shortens the pull, not the velocity. An infinite limit leaves the offset as it
  // is.
  const Vector3 offset = ClampLength(current - target, maxSpeed * smoothTime);
  const Vector3 push = (velocity + omega * offset) * deltaTime;
  velocity = (velocity - omega * push) * decay;
  // The exact solution of the spring, not a small step, so long frames stay stable. `current -
  // offset` is the goal, which lies short of `target` when the offset was clamped.
  const Vector3 result = current - offset + (offset + push) * decay;
  // Positive only when the result lies beyond `target` as seen from `current`; then the spring
  // stops there.
  if (Dot(target - current, result - target) <= 0) return result;
  velocity = kZero;
  return target;
}

Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
  Vector3 spatial(velocity, 0);
  const Vector3 result = SmoothDamp(Vector3(current, 0), Vector3(target, 0), spatial, smoothTime, deltaTime, maxSpeed);
  velocity = Vector2(spatial);
  return Vector2(result);
}

}  // namespace quorvel
