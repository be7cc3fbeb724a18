#pragma once

#include <vector>

#include "engine/physics/geometry/triangle_mesh.h"

namespace quorvel::geometry {

/// What a collider is in the world.
using Shape = std::variant<Box, Capsule, PlacedMesh>;

Bounds BoundsOf(const Shape& shape);

/// Appends the convex pieces of `shape` that `region` may touch as it moves along `way`.
void CollectPieces(const Shape& shape, const Bounds& region, const Vector3& way, std::vector<Convex>& pieces);

/// A mesh counts by its surface alone, and two meshes never overlap. `scratch` is left in any state.
bool Overlap(const Shape& first, const Shape& second, std::vector<Convex>& scratch);

/// Appends the surface of `piece`; that of a capsule is a prism round it.
void Triangulate(const Convex& piece, std::vector<Triangle>& triangles);

}  // namespace quorvel::geometry
