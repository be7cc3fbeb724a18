/*
 * Answers for a whole collider shape what the convex code answers for one piece: its bounds, its
 * pieces near a region, whether it overlaps another, and its surface as triangles. An overlap test
 * breaks the second shape into pieces and tries the first against each. Capsules are decided by
 * their distance, and boxes against boxes or triangles by a search for a parting axis. Touching
 * counts as overlapping throughout.
 */
#include "engine/physics/geometry/shape.h"

#include <glm/common.hpp>

namespace quorvel::geometry {
namespace {

/// Looks for a parting axis among the faces of both and the pairs of their edges. `spanOf` gives the least and the
/// greatest extent of the other solid along an axis.
template <class Span>
bool Overlaps(const Box& box, const std::array<Vector3, 3>& edges, const std::array<Vector3, 3>& faces, Span spanOf) {
  const auto parts = [&](const Vector3& axis) {
    // Parallel edges have a cross product near zero, which would part nothing reliably. Unused
    // entries of `faces` are zero and are skipped here too.
    if (LengthSquared(axis) < 1e-10f) return false;
    // The axis need not have unit length, since both extents grow by the same factor.
    const float middle = Dot(box.center, axis), reach = Dot(glm::abs(box.ToLocal(axis)), box.extents);
    const auto [low, high] = spanOf(axis);
    return low > middle + reach || high < middle - reach;
  };
  for (int i = 0; i < 3; ++i) {
    if (parts(box.axes[i]) || parts(faces[i])) return false;
    for (const Vector3& edge : edges) {
      if (parts(Cross(box.axes[i], edge))) return false;
    }
  }
  return true;
}

bool Overlaps(const Box& box, const Convex& piece) {
  if (const auto* other = std::get_if<Box>(&piece)) {
    return Overlaps(box, other->axes, other->axes, [other](const Vector3& axis) {
      const float middle = Dot(other->center, axis), reach = Dot(glm::abs(other->ToLocal(axis)), other->extents);
      return std::pair(middle - reach, middle + reach);
    });
  }
  if (const auto* triangle = std::get_if<Triangle>(&piece)) {
    const Vector3 &a = triangle->a, &b = triangle->b, &c = triangle->c;
    // A triangle has one face direction; the other two entries stay zero.
    return Overlaps(box, {b - a, c - b, a - c}, {triangle->Normal()}, [&](const Vector3& axis) {
      return std::minmax({Dot(a, axis), Dot(b, axis), Dot(c, axis)});
    });
  }
  return Separate(std::get<Capsule>(piece), box).distance <= 0;
}

/// The corners go round so that the front is outside.
void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, std::vector<Triangle>& triangles) {
  triangles.push_back({a, b, c});
  triangles.push_back({a, c, d});
}

void TriangulateBox(const Box& box, std::vector<Triangle>& triangles) {
  for (int axis = 0; axis < 3; ++axis) {
    const auto half = [&](int turn) { return box.axes[(axis + turn) % 3] * box.extents[(axis + turn) % 3]; };
    for (const float side : {1.f, -1.f}) {
      // `u` changes sign together with the side, which reverses the winding, so both opposite
      // faces have their front outside when the axes are right-handed.
      const Vector3 middle = box.center + half(0) * side, u = half(1) * side, v = half(2);
      AddQuad(middle - u - v, middle + u - v, middle + u + v, middle - u + v, triangles);
    }
  }
}

void TriangulateCapsule(const Capsule& capsule, std::vector<Triangle>& triangles) {
  constexpr int kSides = 10;
  // The equator appears twice, once round each end; the band between the two forms the straight
  // side. For a sphere that band has no area.
  constexpr float kLatitudes[] = {-90, -45, 0, 0, 45, 90};
  // A sphere has no axis of its own, so any will do.
  const Vector3 length = Normalized(capsule.b - capsule.a), axis = length == kZero ? kUp : length;
  const Vector3 u = Perpendicular(axis), v = Cross(axis, u);
  const auto corner = [&](int ring, int side) {
    const float latitude = kLatitudes[ring] * kDegToRad, longitude = 2 * kPi * side / kSides;
    const Vector3 out = (u * std::cos(longitude) + v * std::sin(longitude)) * std::cos(latitude);
    // Corners lie on the capsule's surface and the flat sides cut inside it: with 10 sides their
    // middles are at cos 18°, about 0.95 of the radius.
    return (ring < 3 ? capsule.a : capsule.b) + (out + axis * std::sin(latitude)) * capsule.radius;
  };
  for (int ring = 0; ring < 5; ++ring) {
    for (int side = 0; side < kSides; ++side) {
      // At the poles two corners fall together, so one of the two triangles has practically no
      // area.
      AddQuad(corner(ring, side), corner(ring, side + 1), corner(ring + 1, side + 1), corner(ring + 1, side),
              triangles);
    }
  }
}

}  // namespace

Bounds BoundsOf(const Shape& shape) {
  // Each alternative needs a `BoundsOf` of its own. Without one it would convert back to a
  // `Shape`, and this function would call itself without end.
  return std::visit([](const auto& solid) { return BoundsOf(solid); }, shape);
}

// Only a mesh is filtered by `region` and `way`; a box or capsule is appended whole, even if far
// away. Earlier contents of `pieces` are kept.
void CollectPieces(const Shape& shape, const Bounds& region, const Vector3& way, std::vector<Convex>& pieces) {
  if (const auto* box = std::get_if<Box>(&shape)) {
    pieces.emplace_back(*box);
  } else if (const auto* capsule = std::get_if<Capsule>(&shape)) {
    pieces.emplace_back(*capsule);
  } else {
    std::get<PlacedMesh>(shape).Collect(region, way, pieces);
  }
}

bool Overlap(const Shape& first, const Shape& second, std::vector<Convex>& scratch) {
  // Swapping puts the solid first, so below `first` is a box or a capsule and the call recurses at
  // most once.
  if (std::holds_alternative<PlacedMesh>(first)) {
    return !std::holds_alternative<PlacedMesh>(second) && Overlap(second, first, scratch);
  }
  scratch.clear();
  // A way of zero asks only for what lies at the place itself.
  CollectPieces(second, BoundsOf(first), kZero, scratch);
  const auto* capsule = std::get_if<Capsule>(&first);
  return std::any_of(scratch.begin(), scratch.end(), [&](const Convex& piece) {
    return capsule ? Separate(*capsule, piece).distance <= 0 : Overlaps(std::get<Box>(first), piece);
  });
}

void Triangulate(const Convex& piece, std::vector<Triangle>& triangles) {
  if (const auto* box = std::get_if<Box>(&piece)) {
    TriangulateBox(*box, triangles);
  } else if (const auto* capsule = std::get_if<Capsule>(&piece)) {
    TriangulateCapsule(*capsule, triangles);
  } else {
    triangles.push_back(std::get<Triangle>(piece));
  }
}

}  // namespace quorvel::geometry
