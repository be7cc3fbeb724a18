#pragma once

#include <glm/ext/quaternion_float.hpp>

#include "engine/math/vector.h"

namespace quorvel {

/// Starts as the identity. GLM's constructor takes w first.
using Quaternion = glm::quat;

constexpr Quaternion kIdentity(1, 0, 0, 0);

/// Degrees; turns about z, then x, then y.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
/// Each in [0, 360).
Vector3 EulerAngles(const Quaternion& rotation);

Quaternion AngleAxis(float degrees, const Vector3& axis);
/// Turns z to `forward` and y towards `up`; the identity for a zero `forward`.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

/// Of a unit rotation.
inline Quaternion Inverse(const Quaternion& q) { return {q.w, -q.x, -q.y, -q.z}; }
inline float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
/// The identity for what is no rotation at all.
inline Quaternion Normalized(const Quaternion& q) {
  const float length = std::sqrt(Dot(q, q));
  return length > 1e-10f && length < kInfinity ? q * (1 / length) : kIdentity;
}

/// Degrees in [0, 180].
float Angle(const Quaternion& a, const Quaternion& b);

// All of these take the shorter way round.
inline Quaternion LerpUnclamped(const Quaternion& from, const Quaternion& to, float t) {
  return Normalized(from * (1 - t) + to * (Dot(from, to) < 0 ? -t : t));
}
inline Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float t);
inline Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
  return SlerpUnclamped(from, to, Clamp01(t));
}
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

}  // namespace quorvel
