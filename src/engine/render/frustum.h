/*
 * Takes the six planes of a view out of its matrix and tests boxes against them, with helpers that
 * move and widen boxes.
 */
#pragma once

#include <array>
#include <glm/common.hpp>

#include "engine/math/matrix.h"
#include "engine/math/shapes.h"

namespace quorvel {

/// The volume that a view sees.
class Frustum {
public:
  explicit Frustum(const Matrix4& viewProjection) {
    const auto row = [&](int i) {
      return Vector4(viewProjection[0][i], viewProjection[1][i], viewProjection[2][i], viewProjection[3][i]);
    };
    for (int axis = 0; axis < 3; ++axis) {
      // In clip space a point is inside when -w <= x <= w, so both sums are at least 0 there. The
      // planes stay unnormalised, as only the sign counts.
      planes_[axis * 2] = row(3) + row(axis);
      planes_[axis * 2 + 1] = row(3) - row(axis);
    }
  }

  /// May say yes for a box just outside a corner.
  bool Touches(const Bounds& box) const {
    for (const Vector4& plane : planes_) {
      const Vector4 innermost(plane.x > 0 ? box.max.x : box.min.x, plane.y > 0 ? box.max.y : box.min.y,
                              plane.z > 0 ? box.max.z : box.min.z, 1);
      // If even the corner farthest along the plane's normal lies behind it, the whole box does.
      // Written this way round, NaN counts as outside.
      if (!(Dot(plane, innermost) >= 0)) return false;
    }
    return true;
  }

private:
  std::array<Vector4, 6> planes_;
};

/// The box around a transformed box.
inline Bounds TransformBounds(const Matrix4& matrix, const Bounds& box) {
  const Vector3 center = MultiplyPoint(matrix, box.Center());
  const Vector3 half = box.Extents();
  const Vector3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
  return {center - reach, center + reach};
}

inline Bounds Grown(const Bounds& box, float margin) { return {box.min - margin, box.max + margin}; }

}  // namespace quorvel
