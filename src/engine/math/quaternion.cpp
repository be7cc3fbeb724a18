/*
 * Builds, measures and blends rotations, taking and giving degrees while the trigonometry runs in
 * radians. Inputs without a direction give the identity instead of a division by zero.
 * RotateTowards measures with Angle and then takes the matching share of a slerp.
 */
#include "engine/math/quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace quorvel {

Quaternion Euler(const Vector3& degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 EulerAngles(const Quaternion& rotation) {
  const Vector3 right = rotation * kRight, up = rotation * kUp, forward = rotation * kForward;
  const float level = std::hypot(forward.x, forward.z);
  Vector3 angles(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y));
  if (level < 1e-4f) {  // Straight up or down, yaw and roll are one turn.
    // `forward` has no heading here, but `right` still lies flat, so its heading gives the whole
    // turn.
    angles.y = std::atan2(-right.z, right.x);
    angles.z = 0;
  }
  for (int axis = 0; axis < 3; ++axis) {
    // Rounding noise just below zero must not read as a full turn.
    const float degrees = angles[axis] * kRadToDeg;
    // So -90 reads as 270, while -0.00001 reads as 0.
    angles[axis] = degrees > 0 ? degrees : degrees > -1e-4f ? 0 : degrees + 360;
  }
  return angles;
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  const Vector3 unit = Normalized(axis);
  if (unit == kZero) return kIdentity;
  const float half = degrees * kDegToRad / 2;
  return Quaternion(std::cos(half), unit * std::sin(half));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 z = Normalized(forward);
  if (z == kZero) return kIdentity;
  const Vector3 x = Normalized(Cross(up, z));
  // With `up` along `forward` there is no side axis to build on, so the shortest turn has to do.
  if (x == kZero) return FromToRotation(kForward, z);
  return Normalized(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = Normalized(from), b = Normalized(to);
  if (a == kZero || b == kZero) return kIdentity;
  const float cosine = Dot(a, b);
  // Opposite directions would make both parts of the quaternion below vanish, so this is half a
  // turn about some perpendicular axis.
  if (cosine < -0.999999f) return AngleAxis(180, Perpendicular(a));
  // At 90 degrees both parts have length 1 and normalise to 0.707, the cosine and sine of the half
  // angle, 45.
  return Normalized(Quaternion(1 + cosine, Cross(a, b)));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  const Quaternion between = Inverse(a) * b;
  // A quaternion and its negative are the same rotation; dropping the sign of w keeps the angle
  // within 180.
  return 2 * std::atan2(Length(Vector3(between.x, between.y, between.z)), std::abs(between.w)) * kRadToDeg;
}

Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float t) {
  return Normalized(glm::slerp(from, to, t));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float angle = Angle(from, to);
  return angle <= maxDegrees || angle == 0 ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

}  // namespace quorvel
