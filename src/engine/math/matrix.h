/*
 * Builds transforms from position, rotation and scale, and applies them to directions and points.
 */
#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/quaternion.h"

namespace quorvel {

/// Starts as the identity.
using Matrix4 = glm::mat4;

/// Scales, then turns, then moves.
inline Matrix4 ComposeMatrix(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  const float x = rotation.x, y = rotation.y, z = rotation.z, w = rotation.w;
  // Each column is where one axis lands after the turn, times that axis's own scale. The formula
  // needs a unit quaternion, and nothing here normalises it.
  return {Vector4(1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y), 0) * scale.x,
          Vector4(2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x), 0) * scale.y,
          Vector4(2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y), 0) * scale.z,
          Vector4(position, 1)};
}

// Leaves out the fourth column, so moving does not affect a direction.
inline Vector3 MultiplyVector(const Matrix4& m, const Vector3& v) {
  return Vector3(m[0] * v.x + m[1] * v.y + m[2] * v.z);
}

/// For matrices without perspective.
inline Vector3 MultiplyPoint(const Matrix4& m, const Vector3& point) {
  return MultiplyVector(m, point) + Vector3(m[3]);
}

}  // namespace quorvel
