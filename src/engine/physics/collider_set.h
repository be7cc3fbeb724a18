#pragma once

#include <unordered_map>

#include "engine/physics/collider.h"
#include "engine/physics/geometry/bounds_tree.h"
#include "engine/physics/geometry/shape.h"
#include "engine/physics/rigidbody.h"

namespace quorvel {

/// An enabled collider as the physics and navigation services see it.
struct ColliderEntry final : ITransformWatcher {
  Collider* collider = nullptr;
  GameObject* object = nullptr;
  int serial = 0;    ///< New each time the collider is enabled.
  int revision = 0;  ///< Grows whenever `shape` changes.

  geometry::Shape shape;
  Bounds bounds;
  Vector3 center;
  Quaternion rotation;
  /// A box's half-size, a mesh's scale, or a capsule's radius, half-length between its ends and axis.
  Vector3 dimensions;
  bool hasShape = false;  ///< False for a mesh collider without triangles or without extent.

  ColliderForm form;
  Handle<Rigidbody> body;
  bool walks = false;  ///< It is on or below an `IWalker`.

  bool IsController() const { return form.kind == ColliderForm::Kind::Controller; }
  bool IsMobile() const { return walks || body; }
  /// Whether it stops bodies and characters.
  bool IsSolid() const;
  /// Whether it is solid and belongs to the level rather than to a character or a loose body.
  bool IsScenery() const { return hasShape && !walks && !collider->isTrigger && (!body || body->isKinematic); }

  void OnTransformMoved() override;

private:
  friend class ColliderSet;
  size_t index_ = 0;
  std::uint64_t ancestry_ = 0;  // Stands for the chain of parents that `body` and `walks` were looked up in.
  BoundsTree* tree_ = nullptr;
  BoundsTree::Leaf leaf_ = nullptr;
  bool stale_ = false;
};

/// Every enabled collider, sorted by where it is. Changes are noted, and worked in before the next search.
class ColliderSet {
public:
  enum class Among { All, Mobile, AllButWalkers };

  static ColliderSet& Get();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  /// Has the colliders on and below `object` look again for the body or the walker that they belong to.
  void Reattach(GameObject& object);
  void Flush();
  /// Also catches changes of the colliders' fields.
  void Poll();

  static const ColliderEntry* EntryOf(const Collider& collider) { return collider.entry_; }
  std::span<const std::unique_ptr<ColliderEntry>> Entries() const { return entries_; }
  /// Grows whenever a collider is enabled or disabled.
  int Membership() const { return membership_; }

  // What these find is good until the next search.
  std::span<ColliderEntry* const> Find(const Bounds& region, Among among = Among::All);
  std::span<ColliderEntry* const> FindAlong(const Ray& ray, float length, float radius);
  /// The height of the scenery straight under or over `point`, if there is any within `reach`.
  std::optional<float> GroundHeight(const Vector3& point, float reach);

private:
  friend struct ColliderEntry;

  void BuildMeshes();
  void Attach(ColliderEntry& entry);
  void Shape(ColliderEntry& entry);
  void ShapeMesh(ColliderEntry& entry, const Vector3& scale);
  void Sort(ColliderEntry& entry);

  std::vector<std::unique_ptr<ColliderEntry>> entries_;
  std::vector<ColliderEntry*> stale_, found_;
  std::vector<geometry::Convex> pieces_;
  BoundsTree still_{0.01f}, bodies_{0.2f}, walkers_{0.2f};
  std::unordered_map<int, std::unique_ptr<geometry::TriangleMesh>> meshes_;  // By the mesh's instance id.
  int membership_ = 0;
};

}  // namespace quorvel
