/*
 * Keeps an entry for each enabled collider and files those with a shape in one of three trees:
 * still, moving with a body, or walking. A move or a changed field only puts the entry on the
 * stale list; a flush then reads its form, builds missing mesh trees, looks up its body and
 * walker, shapes it and files it, in that order, since later steps use what earlier ones found.
 * Searches flush first and share one result buffer.
 */
#include "engine/physics/collider_set.h"

#include <glm/common.hpp>

#include "engine/base/parallel.h"
#include "engine/graphics/mesh.h"
#include "engine/physics/character_controller.h"

namespace quorvel {
namespace {

PerRun<ColliderSet> colliderSet;

using Form = ColliderForm::Kind;

// Folds the parents' ids, nearest first, into one number, so that a new chain of parents shows in
// a single comparison. Starting from 1 keeps an object without parents apart from the 0 with which
// `Reattach` asks for a new lookup. Overflow wraps, as unsigned arithmetic does.
std::uint64_t AncestryOf(const Transform& transform) {
  std::uint64_t ancestry = 1;
  for (const Transform* at = transform.Parent().Get(); at; at = at->Parent().Get()) {
    ancestry = ancestry * 1000003 + at->InstanceId();
  }
  return ancestry;
}

void ShapeCapsule(ColliderEntry& entry, const Vector3& scale) {
  const ColliderForm& form = entry.form;
  const int axis = std::max(form.axis, 0);
  // An axis of -1 marks a sphere, which takes the largest of all three scales. With scale (1, 3,
  // 2) and radius 0.5 a sphere gets 1.5, while a capsule along y looks at z and x only and gets 1.
  const float across = std::max({scale[(axis + 1) % 3], scale[(axis + 2) % 3], form.axis < 0 ? scale[axis] : 0.f});
  const float radius = std::abs(form.radius) * across;
  // The height includes both round ends: height 2 under scale 3 with radius 1 leaves 3 - 1 = 2. A
  // capsule shorter than it is wide ends at 0 and becomes a sphere.
  const float halfLength = std::max(form.height * scale[axis] / 2 - radius, 0.f);
  Vector3 half;
  half[axis] = halfLength;
  if (!entry.IsController()) half = entry.rotation * half;
  entry.dimensions = {radius, halfLength, axis};
  entry.shape = geometry::Capsule{entry.center - half, entry.center + half, radius};
}

/// The mesh of a mesh collider that has triangles and extent.
const Mesh* SolidMesh(const ColliderEntry& entry, const Vector3& scale) {
  const Mesh* mesh = entry.form.kind == Form::Mesh ? entry.form.mesh : nullptr;
  return mesh && mesh->triangles.size() >= 3 && std::abs(scale.x * scale.y * scale.z) > 1e-12f ? mesh : nullptr;
}

}  // namespace

bool ColliderEntry::IsSolid() const {
  if (IsController()) return static_cast<const CharacterController*>(collider)->detectCollisions;
  return hasShape && !collider->isTrigger;
}

void ColliderEntry::OnTransformMoved() {
  // However often a transform moves between two flushes, its entry is listed once.
  if (!std::exchange(stale_, true)) colliderSet->stale_.push_back(this);
}

ColliderSet& ColliderSet::Get() { return *colliderSet; }

void ColliderSet::Add(Collider& collider) {
  ColliderEntry& entry = *entries_.emplace_back(std::make_unique<ColliderEntry>());
  entry.collider = &collider;
  entry.object = &collider.gameObject();
  // Removals count up `membership_` too, so a collider that is enabled again gets a new number.
  entry.serial = ++membership_;
  entry.index_ = entries_.size() - 1;
  collider.entry_ = &entry;
  collider.transform().Watch(entry);
  entry.OnTransformMoved();
}

void ColliderSet::Remove(Collider& collider) {
  ColliderEntry* entry = std::exchange(collider.entry_, nullptr);
  if (!entry) return;
  ++membership_;
  // The transform, the stale list and the tree hold plain pointers to the entry, so they must let
  // go before `pop_back` frees it.
  entry->object->transform().Unwatch(*entry);
  if (entry->stale_) std::erase(stale_, entry);
  if (entry->tree_) entry->tree_->Remove(entry->leaf_);
  const size_t index = entry->index_;
  // The last entry fills the gap and learns its new index, so nothing else shifts; `entries_` is
  // therefore not in the order of enabling.
  std::swap(entries_[index], entries_.back());
  entries_[index]->index_ = index;
  entries_.pop_back();
}

void ColliderSet::Reattach(GameObject& object) {
  object.FindInChildren(kindOf<Collider>, Inactive::Skip, [](void* found) {
    if (ColliderEntry* entry = static_cast<Collider*>(found)->entry_) {
      entry->ancestry_ = 0;
      entry->OnTransformMoved();
    }
    return false;
  });
}

void ColliderSet::Flush() {
  if (stale_.empty()) return;
  for (ColliderEntry* entry : stale_) entry->form = entry->collider->Form();
  BuildMeshes();
  for (ColliderEntry* entry : stale_) {
    entry->stale_ = false;
    Attach(*entry);
    Shape(*entry);
    Sort(*entry);
  }
  stale_.clear();
  still_.Balance();
  bodies_.Balance();
  walkers_.Balance();
}

void ColliderSet::Poll() {
  for (const auto& entry : entries_) {
    if (!entry->stale_ && entry->form != entry->collider->Form()) entry->OnTransformMoved();
  }
  Flush();
}

void ColliderSet::Attach(ColliderEntry& entry) {
  const Transform& transform = entry.object->transform();
  const std::uint64_t ancestry = AncestryOf(transform);
  // A mere move ends here, because the same parents lead to the same body and walker. When those
  // change under unchanged parents, `Reattach` has to clear the number.
  if (std::exchange(entry.ancestry_, ancestry) == ancestry) return;
  entry.walks = entry.object->FindInParent(kindOf<IWalker>) != nullptr;
  entry.body = nullptr;
  if (entry.IsController()) return;
  for (const Transform* at = &transform; at && !entry.body; at = at->Parent().Get()) {
    // A body that is not simulated is passed over, and the climb goes on to the next ancestor.
    if (const auto body = at->GetComponent<Rigidbody>(); body && body->IsSimulated()) entry.body = body;
  }
}

void ColliderSet::Shape(ColliderEntry& entry) {
  const Transform& transform = entry.object->transform();
  const auto before = std::tuple(entry.center, entry.rotation, entry.dimensions);
  const Vector3 scale = transform.LossyScale();
  entry.center = transform.TransformPoint(entry.form.center);
  entry.rotation = entry.IsController() ? kIdentity : transform.Rotation();
  entry.hasShape = true;
  if (entry.form.kind == Form::Box) {
    // Size (2, 1, 4) under scale (1, -2, 1) gives half-sizes (1, 1, 2): a mirrored scale leaves no
    // negative extent.
    entry.dimensions = glm::abs(entry.form.size * scale) / 2.f;
    entry.shape = geometry::Box{
        entry.center, {entry.rotation * kRight, entry.rotation * kUp, entry.rotation * kForward}, entry.dimensions};
  } else if (entry.form.kind == Form::Mesh) {
    ShapeMesh(entry, scale);
  } else {
    ShapeCapsule(entry, glm::abs(scale));
  }
  // A position or size that is not finite would spoil the tree, so such an entry counts as
  // shapeless and `Sort` keeps it out. The `&=` preserves a refusal by `ShapeMesh`.
  entry.hasShape &= IsFinite(entry.center) && IsFinite(entry.dimensions);
  entry.bounds = entry.hasShape ? BoundsOf(entry.shape) : Bounds{transform.Position(), transform.Position()};
  if (before != std::tuple(entry.center, entry.rotation, entry.dimensions)) ++entry.revision;
}

// Each mesh's trees are built once, and a level brings many meshes at once: they are built side by side.
void ColliderSet::BuildMeshes() {
  std::vector<const Mesh*> missing;
  for (const ColliderEntry* entry : stale_) {
    if (entry->form.kind != Form::Mesh) continue;
    const Mesh* mesh = SolidMesh(*entry, entry->object->transform().LossyScale());
    // Several stale colliders may share a mesh, which must be built just once.
    if (mesh && !meshes_.contains(mesh->InstanceId()) &&
        std::find(missing.begin(), missing.end(), mesh) == missing.end()) {
      missing.push_back(mesh);
    }
  }
  std::vector<std::unique_ptr<geometry::TriangleMesh>> built(missing.size());
  ParallelFor(missing.size(), [&](size_t i) {
    built[i] = std::make_unique<geometry::TriangleMesh>(missing[i]->vertices, missing[i]->triangles);
  });
  // The workers each fill a slot of their own; the map is changed only once they are done.
  for (size_t i = 0; i < missing.size(); ++i) meshes_.emplace(missing[i]->InstanceId(), std::move(built[i]));
}

void ColliderSet::ShapeMesh(ColliderEntry& entry, const Vector3& scale) {
  const Mesh* mesh = SolidMesh(entry, scale);
  entry.dimensions = scale;
  entry.hasShape = mesh != nullptr;
  // `BuildMeshes` applied the same `SolidMesh` test earlier in this flush, so the trees are there;
  // `at` would throw if shaping came first.
  const geometry::TriangleMesh* triangles = mesh ? meshes_.at(mesh->InstanceId()).get() : nullptr;
  const auto* before = std::get_if<geometry::PlacedMesh>(&entry.shape);
  // `Shape` compares only centre, rotation and dimensions, and would miss another mesh in the same
  // place.
  if (!before || before->mesh != triangles) ++entry.revision;
  entry.shape = geometry::PlacedMesh{triangles, entry.object->transform().LocalToWorld()};
}

void ColliderSet::Sort(ColliderEntry& entry) {
  // Walking comes before having a body, so a walker's collider that also has a body is left out of
  // `AllButWalkers`.
  BoundsTree* tree = !entry.hasShape ? nullptr : entry.walks ? &walkers_ : entry.body ? &bodies_ : &still_;
  if (tree == entry.tree_) {
    if (tree) tree->Update(entry.leaf_, entry.bounds);
    return;
  }
  // A leaf belongs to the tree that made it, so it leaves the old tree before both fields are
  // overwritten.
  if (entry.tree_) entry.tree_->Remove(entry.leaf_);
  entry.tree_ = tree;
  if (tree) entry.leaf_ = tree->Insert(entry, entry.bounds);
}

std::span<ColliderEntry* const> ColliderSet::Find(const Bounds& region, Among among) {
  Flush();
  found_.clear();
  if (among != Among::Mobile) still_.Find(region, found_);
  bodies_.Find(region, found_);
  if (among != Among::AllButWalkers) walkers_.Find(region, found_);
  // The trees hold widened boxes, so they also return entries that merely come near the region.
  std::erase_if(found_, [&](const ColliderEntry* entry) { return !geometry::Intersect(entry->bounds, region); });
  return found_;
}

std::span<ColliderEntry* const> ColliderSet::FindAlong(const Ray& ray, float length, float radius) {
  Flush();
  found_.clear();
  // Nothing is filtered here: these are candidates, and the ray may still miss their real bounds.
  for (const BoundsTree* tree : {&still_, &bodies_, &walkers_}) tree->FindAlong(ray, length, radius, found_);
  return found_;
}

std::optional<float> ColliderSet::GroundHeight(const Vector3& point, float reach) {
  const Bounds column{point - kUp * reach, point + kUp * reach};
  pieces_.clear();
  for (const ColliderEntry* entry : Find(column, Among::AllButWalkers)) {
    if (entry->IsScenery()) CollectPieces(entry->shape, column, kZero, pieces_);
  }
  std::optional<float> height;
  for (const geometry::Convex& piece : pieces_) {
    // For a point at height 1 and a reach of 2 the ray starts at 3 and goes 4 down, to -1. The
    // highest hit wins, so a roof within reach is chosen over the floor below it.
    const auto hit = Cast(Ray{column.max, kDown}, 2 * reach, piece);
    if (hit && (!height || hit->point.y > *height)) height = hit->point.y;
  }
  return height;
}

}  // namespace quorvel
