#pragma once

#include "engine/math/matrix.h"
#include "engine/scene/component.h"

namespace quorvel {

/// For a service that mirrors poses and cannot afford to poll them.
class ITransformWatcher {
public:
  /// The world pose, or the object's layer, has changed. Only take a note here: the call comes in the middle of the
  /// change, and does not come again until the world pose has been read.
  virtual void OnTransformMoved() = 0;

protected:
  ~ITransformWatcher() = default;
};

/// Which pose stays the same when the parent changes.
enum class KeepPose { World, Local };

enum class Space { World, Self };

/// An object's pose and its place in the hierarchy. A pose that is not finite is logged and refused.
class Transform final : public Component {
public:
  static void Describe(TypeBuilder<Transform>& type);

  const Vector3& LocalPosition() const { return localPosition_; }
  const Quaternion& LocalRotation() const { return localRotation_; }
  const Vector3& LocalScale() const { return localScale_; }
  Vector3 LocalEulerAngles() const { return quorvel::EulerAngles(localRotation_); }
  void SetLocalPosition(const Vector3& position);
  void SetLocalRotation(const Quaternion& rotation);
  void SetLocalScale(const Vector3& scale);
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }

  Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
  Quaternion Rotation() const { return Fresh().rotation_; }
  Vector3 EulerAngles() const { return quorvel::EulerAngles(Rotation()); }
  /// The product of the scales above it, which ignores shear.
  Vector3 LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }
  void SetPosition(const Vector3& position);
  void SetRotation(const Quaternion& rotation);
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  Vector3 Right() const { return Rotation() * kRight; }
  Vector3 Up() const { return Rotation() * kUp; }
  Vector3 Forward() const { return Rotation() * kForward; }

  void Translate(const Vector3& offset, Space space = Space::Self);
  void Rotate(const Quaternion& turn, Space space = Space::Self);
  /// Does nothing when the point is its own position.
  void LookAt(const Vector3& point, const Vector3& up = kUp);

  const Matrix4& LocalToWorld() const { return Fresh().localToWorld_; }
  Vector3 TransformPoint(const Vector3& local) const { return MultiplyPoint(LocalToWorld(), local); }
  Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
  Vector3 InverseTransformPoint(const Vector3& world) const { return InverseTransformVector(world - Position()); }
  Vector3 InverseTransformVector(const Vector3& world) const;
  Vector3 InverseTransformDirection(const Vector3& world) const { return Inverse(Rotation()) * world; }

  /// Grows whenever the world pose may have changed.
  unsigned Version() const { return Fresh().version_; }
  void Watch(ITransformWatcher& watcher);
  void Unwatch(ITransformWatcher& watcher);

  Handle<Transform> Parent() const { return parent_; }
  Transform& Root() { return parent_ ? parent_->Root() : *this; }
  /// Moves the object into its parent's scene too. Raises `Error` for a cycle, or between a scene and a template.
  void SetParent(Handle<Transform> parent, KeepPose keep = KeepPose::World);
  /// True for itself too.
  bool IsChildOf(const Transform& ancestor) const;

  /// Changing the hierarchy ends the span.
  std::span<Transform* const> Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Raises `Error` past the end.
  Transform& Child(int index) const;
  /// By names joined with '/', active or not.
  Handle<Transform> Find(std::string_view path) const;
  /// The first of that name at any depth.
  Handle<Transform> FindDescendant(std::string_view name) const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);

private:
  friend class Copier;
  friend class GameObject;
  friend class World;

  const Transform& Fresh() const {
    if (stale_) Recompute();
    return *this;
  }
  void Recompute() const;
  void MarkMoved();
  bool Accepts(float checksum) const;
  /// The list that holds it: its parent's children or its scene's roots. Null for the root of a template.
  std::vector<Transform*>* Siblings() const;

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = kOne;

  // When a transform is stale, so are all below it.
  mutable bool stale_ = true;
  mutable unsigned version_ = 0;
  mutable Quaternion rotation_;
  mutable Matrix4 localToWorld_;

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::vector<ITransformWatcher*> watchers_;
};

}  // namespace quorvel
