#pragma once

#include <array>
#include <optional>
#include <variant>

#include "engine/math/shapes.h"

// Exact distances and sweeps between the solids that colliders are made of. Everything is in world space.
namespace quorvel::geometry {

/// A sphere when its ends are the same point.
struct Capsule {
  Vector3 a, b;
  float radius = 0;

  Capsule Moved(const Vector3& offset) const { return {a + offset, b + offset, radius}; }
};

struct Box {
  Vector3 center;
  std::array<Vector3, 3> axes{kRight, kUp, kForward};
  Vector3 extents;

  Vector3 ToLocal(const Vector3& v) const { return {Dot(v, axes[0]), Dot(v, axes[1]), Dot(v, axes[2])}; }
  Vector3 ToWorld(const Vector3& v) const { return axes[0] * v.x + axes[1] * v.y + axes[2] * v.z; }
};

struct Triangle {
  Vector3 a, b, c;

  /// Towards the front; zero for a triangle without area.
  Vector3 Normal() const;
};

using Convex = std::variant<Box, Capsule, Triangle>;

struct Contact {
  float distance = 0;  ///< The gap of `Separate` (negative where the two overlap), or the way travelled in a cast.
  Vector3 point;       ///< On the obstacle.
  Vector3 normal;      ///< Out of the obstacle.
};

/// How near `capsule` is to `obstacle`, and the shortest way out of it.
Contact Separate(const Capsule& capsule, const Convex& obstacle);

/// The first touch on a straight way. An obstacle that is touched already counts only if the way leads into it.
std::optional<Contact> Sweep(const Capsule& capsule, const Vector3& direction, float length, const Convex& obstacle);

/// Misses a solid that it starts in, and the back of a triangle.
std::optional<Contact> Cast(const Ray& ray, float length, const Convex& obstacle);

/// The most upward of the faces that meet at a contact. At the edge of a stair this is the tread, while the contact's
/// own normal leans.
Vector3 TopFaceNormal(const Convex& obstacle, const Contact& contact);

Bounds BoundsOf(const Box& box);
Bounds BoundsOf(const Capsule& capsule);
Bounds BoundsOf(const Triangle& triangle);

inline Bounds Grown(const Bounds& bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }

inline bool Intersect(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
         b.min.y <= a.max.y;
}

}  // namespace quorvel::geometry
