#pragma once

#include <glm/common.hpp>
#include <optional>

#include "engine/math/matrix.h"
#include "engine/math/shapes.h"

namespace quorvel {

template <class T>
class TypeBuilder;

/// The rectangle between two corners; it has no size where they are the wrong way round.
inline Rect RectBetween(Vector2 min, Vector2 max) {
  return {min.x, min.y, std::max(max.x - min.x, 0.f), std::max(max.y - min.y, 0.f)};
}

inline Rect Intersection(const Rect& a, const Rect& b) {
  return RectBetween(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

inline bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Distances inwards from the sides of a rectangle. Authored as one number, [horizontal, vertical] or
/// [left, top, right, bottom].
struct Edges {
  float left = 0, top = 0, right = 0, bottom = 0;

  static void Describe(TypeBuilder<Edges>& type);

  Vector2 Low() const { return {left, bottom}; }
  Vector2 High() const { return {right, top}; }
  Vector2 Sum() const { return Low() + High(); }
  Rect Shrink(const Rect& rect) const { return RectBetween(rect.Min() + Low(), rect.Max() - High()); }
};

/// A mapping of the plane that keeps straight lines straight.
struct Affine2 {
  Vector2 xAxis{1, 0};
  Vector2 yAxis{0, 1};
  Vector2 origin;

  /// What `matrix` does to the plane z = 0, seen along z.
  static Affine2 From(const Matrix4& matrix) { return {Vector2(matrix[0]), Vector2(matrix[1]), Vector2(matrix[3])}; }

  Vector2 Apply(Vector2 point) const { return origin + xAxis * point.x + yAxis * point.y; }

  /// Nothing when the plane has been squashed flat.
  std::optional<Vector2> Undo(Vector2 point) const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(area) < 1e-12f) return std::nullopt;
    const Vector2 p = point - origin;
    return Vector2(p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y) / area;
  }

  /// The upright box around the mapped rectangle.
  Rect Bound(const Rect& rect) const {
    const Vector2 reach = (glm::abs(xAxis) * rect.width + glm::abs(yAxis) * rect.height) / 2.f;
    return RectBetween(Apply(rect.Center()) - reach, Apply(rect.Center()) + reach);
  }

  Affine2 operator*(const Affine2& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            Apply(inner.origin)};
  }
};

/// One of nine places in a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// That place as fractions of the rectangle, from its lower left.
constexpr Vector2 FractionOf(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return {0.5f * static_cast<float>(index % 3), 1 - 0.5f * static_cast<float>(index / 3)};
}

}  // namespace quorvel
