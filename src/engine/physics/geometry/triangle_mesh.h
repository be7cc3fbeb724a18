#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/physics/geometry/convex.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace quorvel::geometry {

/// Triangles sorted for searching, in their own space. All colliders of one mesh share it, whatever their scale.
class TriangleMesh {
public:
  /// There must be at least one triangle.
  TriangleMesh(std::vector<Vector3> vertices, const std::vector<std::uint32_t>& indices);
  ~TriangleMesh();

  const std::vector<Vector3>& Vertices() const { return vertices_; }
  const Bounds& LocalBounds() const { return bounds_; }
  btBvhTriangleMeshShape& BulletShape() const { return *shape_; }

private:
  std::vector<Vector3> vertices_;
  std::vector<int> indices_;
  Bounds bounds_;
  std::unique_ptr<btTriangleIndexVertexArray> array_;
  std::unique_ptr<btBvhTriangleMeshShape> shape_;
};

/// A mesh where it stands in the world.
struct PlacedMesh {
  const TriangleMesh* mesh = nullptr;
  Matrix4 toWorld;

  /// Appends, in world space, at least the triangles that `region` touches as it moves along `way`.
  void Collect(const Bounds& region, const Vector3& way, std::vector<Convex>& triangles) const;
};

Bounds BoundsOf(const PlacedMesh& placed);

}  // namespace quorvel::geometry
