#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/scalar.h"

namespace quorvel {

// Space is left-handed: x right, y up, z forward. Vectors start as zero.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

constexpr Vector3 kZero(0, 0, 0);
constexpr Vector3 kOne(1, 1, 1);
constexpr Vector3 kRight(1, 0, 0);
constexpr Vector3 kLeft(-1, 0, 0);
constexpr Vector3 kUp(0, 1, 0);
constexpr Vector3 kDown(0, -1, 0);
constexpr Vector3 kForward(0, 0, 1);
constexpr Vector3 kBack(0, 0, -1);

template <class V>
concept AnyVector = std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3> || std::is_same_v<V, Vector4>;

template <AnyVector V>
float Dot(const V& a, const V& b) {
  return glm::dot(a, b);
}

template <AnyVector V>
float LengthSquared(const V& v) {
  return Dot(v, v);
}

template <AnyVector V>
float Length(const V& v) {
  return std::sqrt(Dot(v, v));
}

template <AnyVector V>
float Distance(const V& a, const V& b) {
  return Length(a - b);
}

/// Zero for a vector too short to have a direction.
template <AnyVector V>
V Normalized(const V& v) {
  const float length = Length(v);
  return length > 1e-5f ? v / length : V(0);
}

/// Less than 0.00001 apart.
template <AnyVector V>
bool Approximately(const V& a, const V& b) {
  return LengthSquared(a - b) < 1e-10f;
}

template <AnyVector V>
V ClampLength(const V& v, float maxLength) {
  return LengthSquared(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

template <AnyVector V>
V LerpUnclamped(const V& from, const V& to, float t) {
  return from + (to - from) * t;
}

template <AnyVector V>
V Lerp(const V& from, const V& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

template <AnyVector V>
V MoveTowards(const V& current, const V& target, float maxDistance) {
  const float distance = Distance(current, target);
  return distance <= maxDistance || distance == 0 ? target : current + (target - current) * (maxDistance / distance);
}

inline Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }
/// The vector without its height.
inline Vector3 Flat(const Vector3& v) { return {v.x, 0, v.z}; }
inline bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vector3 Project(const Vector3& v, const Vector3& onto);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal);
/// Some unit vector at a right angle to `v`.
Vector3 Perpendicular(const Vector3& v);

/// Degrees in [0, 180]; 0 when either vector is zero.
float Angle(const Vector3& from, const Vector3& to);
/// Degrees, positive when turning about `axis` by them leads from `from` towards `to`.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

/// Turns the direction and lerps the length.
Vector3 Slerp(const Vector3& from, const Vector3& to, float t);

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = kInfinity);
Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = kInfinity);

}  // namespace quorvel
