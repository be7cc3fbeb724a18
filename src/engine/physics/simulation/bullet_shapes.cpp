/*
 * Makes the Bullet shape for a collider entry from the kind of its shape and its `dimensions`,
 * which mean something else for each kind: the scale of a mesh, the half sizes of a box, or the
 * radius, half length and axis of a capsule.
 */
#include "engine/physics/simulation/bullet_shapes.h"

#include <btBulletCollisionCommon.h>

#include <glm/common.hpp>

#include "engine/physics/collider_set.h"
#include "engine/physics/geometry/bullet_math.h"

namespace quorvel {
namespace {

constexpr float kLeastSize = 0.005f;

std::unique_ptr<btCollisionShape> MakeCapsule(float radius, float length, int axis) {
  if (length == 0) return std::make_unique<btSphereShape>(radius);
  if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, length);
  if (axis == 1) return std::make_unique<btCapsuleShape>(radius, length);
  return std::make_unique<btCapsuleShapeZ>(radius, length);
}

std::unique_ptr<btCollisionShape> MakeHull(const geometry::TriangleMesh& mesh, const Vector3& scale) {
  auto hull = std::make_unique<btConvexHullShape>();
  // `false` puts off the bounding box, which is worked out once at the end, when the margin is
  // set.
  for (const Vector3& vertex : mesh.Vertices()) hull->addPoint(ToBullet(vertex * scale), false);
  hull->setMargin(kLeastSize);
  hull->optimizeConvexHull();
  hull->recalcLocalAabb();
  return hull;
}

}  // namespace

std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderEntry& entry, bool free) {
  const Vector3& size = entry.dimensions;
  if (const auto* placed = std::get_if<geometry::PlacedMesh>(&entry.shape)) {
    if (free) return MakeHull(*placed->mesh, size);
    // Only refers to the mesh's own shape, so the mesh must outlive it.
    return std::make_unique<btScaledBvhTriangleMeshShape>(&placed->mesh->BulletShape(), ToBullet(size));
  }
  if (std::holds_alternative<geometry::Box>(entry.shape)) {
    return std::make_unique<btBoxShape>(ToBullet(glm::max(size, kLeastSize)));
  }
  // Dimensions of (0.5, 1, 1) give a radius of 0.5 and 2 m between the centres of the ends, along
  // y. A half length of 0 gives a sphere.
  return MakeCapsule(std::max(size.x, kLeastSize), 2 * size.y, RoundToInt(size.z));
}

}  // namespace quorvel
