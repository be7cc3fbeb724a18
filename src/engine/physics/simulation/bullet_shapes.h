#pragma once

#include <memory>

class btCollisionShape;

namespace quorvel {

struct ColliderEntry;

/// About the collider's centre, at its size in the world. On a `free` body a mesh becomes its convex hull.
std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderEntry& entry, bool free);

}  // namespace quorvel
