/*
 * Keeps an object's pose relative to its parent and its place among its siblings. The setters
 * store local values and mark the transform and its descendants stale; the world matrix and
 * rotation are worked out later, when Recompute runs. World poses are set by converting them to
 * local ones through the parent. Reparenting goes through World::Place, and the sibling list
 * belongs to the parent or, at the top, to the scene.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace quorvel {
namespace {

/// 0 along an axis that is squashed flat.
Vector3 Unscaled(const Vector3& v, const Vector3& scale) {
  // A vector (4, 5, 6) over a scale of (2, 0, 1) gives (2, 0, 6). Dividing by the zero would give
  // an infinity, which the setters refuse.
  const auto divide = [](float value, float by) { return std::abs(by) > 1e-20f ? value / by : 0; };
  return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

}  // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
  type.Alias("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition);
  type.Alias("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation);
  type.Alias("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
  type.Alias("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
  type.Alias("position", &Transform::Position, &Transform::SetPosition);
  type.Alias("rotation", &Transform::Rotation, &Transform::SetRotation);
  type.Alias("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles);
  type.Reading("forward", &Transform::Forward);
  type.Reading("childCount", &Transform::ChildCount);
}
QUORVEL_REGISTER(Transform);

bool Transform::Accepts(float checksum) const {
  // One infinity or NaN among the components makes their sum infinite or NaN, so a single test
  // covers them: infinity plus minus infinity is NaN. Finite values whose sum overflows are
  // refused too.
  if (std::isfinite(checksum)) return true;
  LogError(*this, "a pose that is not finite was refused");
  return false;
}

void Transform::MarkMoved() {
  // Below a stale transform everything is stale already, so the walk can stop here, and repeated
  // moves cost little. Watchers hear of the first move after a recompute, not of those that follow
  // it. They must not watch or unwatch this transform from the callback, as the loop is still
  // going over the list.
  if (std::exchange(stale_, true)) return;
  for (ITransformWatcher* watcher : watchers_) watcher->OnTransformMoved();
  for (Transform* child : children_) child->MarkMoved();
}

void Transform::Recompute() const {
  const Matrix4 local = ComposeMatrix(localPosition_, localRotation_, localScale_);
  localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
  // The parent's rotation_ is read as it stands, so this has to follow the LocalToWorld() call
  // that brings the parent up to date.
  rotation_ = parent_ ? parent_->rotation_ * localRotation_ : localRotation_;
  stale_ = false;
  ++version_;
}

void Transform::Watch(ITransformWatcher& watcher) {
  // A transform that is already stale reports no move, so without this the new watcher would miss
  // the next one.
  Fresh();
  watchers_.push_back(&watcher);
}

void Transform::Unwatch(ITransformWatcher& watcher) { std::erase(watchers_, &watcher); }

void Transform::SetLocalPosition(const Vector3& position) {
  if (position == localPosition_ || !Accepts(position.x + position.y + position.z)) return;
  localPosition_ = position;
  MarkMoved();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  const float lengthSquared = Dot(rotation, rotation);
  if (!Accepts(lengthSquared)) return;
  // A rotation of nearly unit length is kept as given, so that setting back what was read does not
  // make it drift. One of length 2 has a squared length of 4 and is normalized.
  localRotation_ = std::abs(lengthSquared - 1) < 1e-6f ? rotation : Normalized(rotation);
  MarkMoved();
}

void Transform::SetLocalScale(const Vector3& scale) {
  if (scale == localScale_ || !Accepts(scale.x + scale.y + scale.z)) return;
  localScale_ = scale;
  MarkMoved();
}

void Transform::SetPosition(const Vector3& position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
  // Recompute has world = parent * local, hence local = inverse(parent) * world.
  SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::Translate(const Vector3& offset, Space space) {
  SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Quaternion& turn, Space space) {
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  space == Space::Self ? SetLocalRotation(localRotation_ * turn) : SetRotation(turn * Rotation());
}

void Transform::LookAt(const Vector3& point, const Vector3& up) {
  if (!Approximately(point, Position())) SetRotation(LookRotation(point - Position(), up));
}

Vector3 Transform::InverseTransformVector(const Vector3& world) const {
  // Undoes the transforms from the root down, and at each level the rotation before the scale.
  // Unrotated, with a scale of 3 under a parent of scale 2, a world (12, 0, 0) becomes (6, 0, 0)
  // and then (2, 0, 0).
  return Unscaled(Inverse(localRotation_) * (parent_ ? parent_->InverseTransformVector(world) : world), localScale_);
}

void Transform::SetParent(Handle<Transform> parent, KeepPose keep) {
  if (parent == parent_) return;
  GameObject& object = gameObject();
  if (parent && parent->IsChildOf(*this)) throw Error("\"{}\" cannot be put inside itself", Name());
  if (parent && parent->gameObject().IsTemplate() != object.IsTemplate()) {
    throw Error("\"{}\" cannot be put under \"{}\": only one of them is a template", Name(), parent->Name());
  }

  // The world pose has to be read before Place changes the parent that it is derived from.
  const Vector3 position = Position(), scale = LossyScale();
  const Quaternion rotation = Rotation();
  World::Place(object, parent.Get(), object.GetScene());
  if (keep == KeepPose::World) {
    SetPositionAndRotation(position, rotation);
    // A world scale of 6 under a parent of world scale 2 becomes a local 3.
    SetLocalScale(parent_ ? Unscaled(scale, parent_->LossyScale()) : scale);
  }
  // Comes last, so that whatever this sets off finds the pose already restored.
  World::RefreshActive(object);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

Transform& Transform::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw Error("\"{}\" has no child {}", Name(), index);
  return *children_[index];
}

Handle<Transform> Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  // Siblings may share a name, so a failed branch does not end the search: for "Arm/Hand", a
  // second Arm is tried when the first has no Hand.
  for (Transform* child : children_) {
    if (child->Name() != path.substr(0, slash)) continue;
    if (const Handle<Transform> found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) return found;
  }
  return {};
}

Handle<Transform> Transform::FindDescendant(std::string_view name) const {
  for (Transform* child : children_) {
    // Depth first, so a match deep under an early child wins over a later direct child.
    if (const Handle<Transform> found = child->Name() == name ? child : child->FindDescendant(name)) return found;
  }
  return {};
}

std::vector<Transform*>* Transform::Siblings() const {
  if (parent_) return &parent_->children_;
  Scene* scene = gameObject().GetScene();
  // Null for an object that has neither a parent nor a scene, which callers have to check.
  return scene ? &scene->roots_ : nullptr;
}

int Transform::SiblingIndex() const {
  const std::vector<Transform*>* siblings = Siblings();
  return siblings ? static_cast<int>(std::find(siblings->begin(), siblings->end(), this) - siblings->begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
  std::vector<Transform*>* siblings = Siblings();
  if (!siblings) return;
  // Removed first, so the index counts among the others: in A, B, C, moving A to 2 inserts it
  // after B and C. A larger index is clamped to the same place.
  std::erase(*siblings, this);
  siblings->insert(siblings->begin() + Clamp(index, 0, static_cast<int>(siblings->size())), this);
}

}  // namespace quorvel
