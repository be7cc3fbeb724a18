/*
 * Wraps Bullet's triangle tree so that one mesh can serve many placements. A query is carried into
 * the mesh's space, Bullet reports candidate triangles there, and the collector carries them back
 * into the world. Bullet reads the vertices and indices in place, so the arrays must stay
 * unchanged while the mesh lives.
 */
#include "engine/physics/geometry/triangle_mesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/physics/geometry/bullet_math.h"

namespace quorvel::geometry {
namespace {

// The matrix columns serve as axes with their scale left in. The result encloses the turned box
// and can be larger than what is inside it.
Bounds Transformed(const Bounds& bounds, const Matrix4& matrix) {
  return BoundsOf(Box{MultiplyPoint(matrix, bounds.Center()),
                      {Vector3(matrix[0]), Vector3(matrix[1]), Vector3(matrix[2])},
                      bounds.Extents()});
}

class Collector final : public btTriangleCallback {
public:
  Collector(const Matrix4& toWorld, std::vector<Convex>& triangles)
      : toWorld_(toWorld), mirrored_(glm::determinant(glm::mat3(toWorld)) < 0), triangles_(triangles) {}

  void processTriangle(btVector3* corners, int, int) override {
    const auto corner = [&](int index) { return MultiplyPoint(toWorld_, FromBullet(corners[index])); };
    // A mirroring matrix, such as a scale of (-1, 1, 1), reverses the winding; swapping two
    // corners keeps the front in front.
    triangles_.emplace_back(Triangle{corner(0), corner(mirrored_ ? 2 : 1), corner(mirrored_ ? 1 : 2)});
  }

private:
  const Matrix4& toWorld_;
  bool mirrored_;
  std::vector<Convex>& triangles_;
};

}  // namespace

// Members are built in the order of their declaration, so `bounds_` can read `vertices_`, and the
// tree goes before the arrays that it points into.
TriangleMesh::TriangleMesh(std::vector<Vector3> vertices, const std::vector<std::uint32_t>& indices)
    : vertices_(std::move(vertices)), indices_(indices.begin(), indices.end()), bounds_{vertices_[0], vertices_[0]} {
  for (const Vector3& vertex : vertices_) bounds_.Encapsulate(vertex);
  const int triangleCount = static_cast<int>(indices_.size() / 3);
  array_ = std::make_unique<btTriangleIndexVertexArray>(triangleCount, indices_.data(), 3 * sizeof(int),
                                                        static_cast<int>(vertices_.size()), &vertices_[0].x,
                                                        sizeof(Vector3));
  // The compact tree packs part and triangle numbers into 31 bits; larger meshes get the
  // uncompressed one.
  const bool fitsCompactTree = triangleCount < 1 << (31 - MAX_NUM_PARTS_IN_BITS);
  shape_ = std::make_unique<btBvhTriangleMeshShape>(array_.get(), fitsCompactTree);
}

// Defined here because deleting the Bullet objects needs their full types, which the header only
// declares.
TriangleMesh::~TriangleMesh() = default;

void PlacedMesh::Collect(const Bounds& region, const Vector3& way, std::vector<Convex>& triangles) const {
  const Matrix4 toLocal = glm::affineInverse(toWorld);
  // The margin is added in world space, before any scale, so that triangles just at the border are
  // not lost to rounding.
  const Bounds start = Transformed(Grown(region, 1e-3f), toLocal);
  const Vector3 localWay = MultiplyVector(toLocal, way);
  Collector collector(toWorld, triangles);
  // A cast without length has no direction, so a still region is searched as a plain box.
  if (LengthSquared(localWay) < 1e-10f) {
    mesh->BulletShape().processAllTriangles(&collector, ToBullet(start.min), ToBullet(start.max));
  } else {
    mesh->BulletShape().performConvexcast(&collector, ToBullet(start.Center()), ToBullet(start.Center() + localWay),
                                          ToBullet(-start.Extents()), ToBullet(start.Extents()));
  }
}

Bounds BoundsOf(const PlacedMesh& placed) { return Transformed(placed.mesh->LocalBounds(), placed.toWorld); }

}  // namespace quorvel::geometry
