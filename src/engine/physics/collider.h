#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/transform.h"

namespace quorvel {

class Mesh;
class Rigidbody;
struct ColliderEntry;

/// What a collider's fields amount to, in its object's space.
struct ColliderForm {
  enum class Kind { Box, Capsule, Controller, Mesh };

  Kind kind = Kind::Box;
  Vector3 center, size;
  float radius = 0, height = 0;
  int axis = 1;
  const Mesh* mesh = nullptr;

  bool operator==(const ColliderForm&) const = default;
};

/// A shape that queries find, bodies bump into and characters cannot pass, for as long as it is enabled. A move of its
/// transform shows in the very next query; a change of its fields with the next physics step, or after `Refresh`.
class Collider : public Component {
public:
  bool isTrigger = false;  ///< A volume that reports what enters it and blocks nothing.

  static void Describe(TypeBuilder<Collider>& type);
  void OnEnable() override;
  void OnDisable() override;

  /// The body that it moves with: the one on its object or on the nearest ancestor. Empty while it is disabled.
  Handle<Rigidbody> AttachedRigidbody() const;
  /// In the world; only its position while it is disabled.
  Bounds GetBounds() const;
  void Refresh();

  virtual ColliderForm Form() const = 0;

protected:
  Collider() = default;

private:
  friend class ColliderSet;
  ColliderEntry* entry_ = nullptr;
};

class BoxCollider final : public Collider {
public:
  Vector3 center;
  Vector3 size = kOne;

  static void Describe(TypeBuilder<BoxCollider>& type);
  ColliderForm Form() const override { return {ColliderForm::Kind::Box, center, size}; }
};

class SphereCollider final : public Collider {
public:
  Vector3 center;
  float radius = 0.5f;  ///< Grows with the largest of the object's scales.

  static void Describe(TypeBuilder<SphereCollider>& type);
  ColliderForm Form() const override { return {ColliderForm::Kind::Capsule, center, kZero, radius, 0, -1}; }
};

class CapsuleCollider final : public Collider {
public:
  Vector3 center;
  float radius = 0.5f;
  float height = 2;   ///< From tip to tip.
  int direction = 1;  ///< The axis that it lies along: 0 for x, 1 for y, 2 for z.

  static void Describe(TypeBuilder<CapsuleCollider>& type);
  ColliderForm Form() const override {
    return {ColliderForm::Kind::Capsule, center, kZero, radius, height, Clamp(direction, 0, 2)};
  }
};

/// The triangles of a mesh, which rays hit from the front only. On a free body it collides as their convex hull.
class MeshCollider final : public Collider {
public:
  Handle<Mesh> mesh;

  static void Describe(TypeBuilder<MeshCollider>& type);
  ColliderForm Form() const override;
};

/// Marks a component that walks its object about. The colliders on and below that object trip volumes, and are no
/// part of the scenery that the navigation mesh is baked from.
class IWalker {
protected:
  ~IWalker() = default;
};

}  // namespace quorvel
