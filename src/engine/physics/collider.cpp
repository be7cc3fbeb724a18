/*
 * Ties colliders to the shared collider set: enabling one adds an entry there and disabling it
 * takes the entry away. What a collider tells about its body and bounds is read from that entry,
 * after a flush has worked in pending changes.
 */
#include "engine/physics/collider.h"

#include "engine/graphics/mesh.h"
#include "engine/physics/collider_set.h"

namespace quorvel {

void Collider::Describe(TypeBuilder<Collider>& type) { type.Field("isTrigger", &Collider::isTrigger); }

void Collider::OnEnable() { ColliderSet::Get().Add(*this); }
void Collider::OnDisable() { ColliderSet::Get().Remove(*this); }

Handle<Rigidbody> Collider::AttachedRigidbody() const {
  ColliderSet::Get().Flush();
  // The set fills `entry_` on enabling and empties it on disabling, so null means that the
  // collider is disabled.
  return entry_ ? entry_->body : nullptr;
}

Bounds Collider::GetBounds() const {
  ColliderSet::Get().Flush();
  return entry_ ? entry_->bounds : Bounds{transform().Position(), transform().Position()};
}

void Collider::Refresh() {
  // Nothing has moved, but a stale entry has its form read again at the next flush, which is what
  // brings in changed fields.
  if (entry_) entry_->OnTransformMoved();
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
  type.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
  type.Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
  type.Field("center", &CapsuleCollider::center)
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) { type.Field("mesh", &MeshCollider::mesh); }

// Forms compare this pointer, so assigning another mesh counts as a change of form.
ColliderForm MeshCollider::Form() const { return {.kind = ColliderForm::Kind::Mesh, .mesh = mesh.Get()}; }

QUORVEL_REGISTER(Collider);
QUORVEL_REGISTER(BoxCollider);
QUORVEL_REGISTER(SphereCollider);
QUORVEL_REGISTER(CapsuleCollider);
QUORVEL_REGISTER(MeshCollider);

}  // namespace quorvel
