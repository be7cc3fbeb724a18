/*
 * Small value types for rectangles, boxes and rays, with the containment, growth and plane queries
 * on them.
 */
#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace quorvel {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  ///< From the lower left corner.

  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return Min() + Size() / 2.f; }
  // The right and top edges are outside, so a point on the border of two adjoining rectangles
  // belongs to just one.
  bool Contains(const Vector2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
  // A default box is the single point at the origin, which stays inside as the box grows. To fit a
  // set of points, start both corners at one of them.
  Vector3 min, max;

  Vector3 Center() const { return (min + max) / 2.f; }
  Vector3 Size() const { return max - min; }
  Vector3 Extents() const { return Size() / 2.f; }
  Vector3 ClosestPoint(const Vector3& point) const {
    return {Clamp(point.x, min.x, max.x), Clamp(point.y, min.y, max.y), Clamp(point.z, min.z, max.z)};
  }
  // A point that clamping leaves in place is inside, faces included.
  bool Contains(const Vector3& point) const { return ClosestPoint(point) == point; }
  void Encapsulate(const Vector3& point) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)};
  }
  void Encapsulate(const Bounds& other) {
    // Two opposite corners are enough, because each axis grows on its own.
    Encapsulate(other.min);
    Encapsulate(other.max);
  }
};

struct Ray {
  Vector3 origin;
  Vector3 direction = kForward;  ///< Of unit length.

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }

  /// How far ahead the ray meets the plane through `point`.
  std::optional<float> DistanceToPlane(const Vector3& point, const Vector3& normal) const {
    const float approach = Dot(direction, normal);
    // A ray almost parallel to the plane would divide by nearly zero, so it counts as a miss.
    if (std::abs(approach) < 1e-8f) return std::nullopt;
    const float distance = Dot(point - origin, normal) / approach;
    // A plane behind the origin, or through it, is no hit. The normal may face either way, as its
    // sign cancels in the division.
    return distance > 0 ? std::optional(distance) : std::nullopt;
  }
};

}  // namespace quorvel
