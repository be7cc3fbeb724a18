/*
 * Finds a model's humanoid bones, by the avatar's names or else by those of `HumanBodyBones`, and
 * records how they stand at rest. The constructor must therefore run while the model is in its
 * rest pose. It also builds `keyToHips_`, which ties hips keys, measured in hips heights, to the
 * hips' local space.
 */
#include "engine/animation/skeleton.h"

#include <glm/matrix.hpp>

#include "engine/animation/animator.h"

namespace quorvel {
namespace {

/// A model whose origin is at its hips has no height to measure by.
constexpr float kLowestHips = 1e-3f;

// Searches depth first and passes over any child with an `Animator` of its own, along with all
// below it, so that another animated model's bones are not taken for this one's.
Transform* FindOwn(const Transform& parent, std::string_view name) {
  for (Transform* child : parent.Children()) {
    if (child->GetComponent<Animator>()) continue;
    if (Transform* found = child->Name() == name ? child : FindOwn(*child, name)) return found;
  }
  return nullptr;
}

/// From local poses, since a model's world matrix may have no inverse.
Matrix4 MatrixWithin(const Transform& model, const Transform& descendant) {
  if (&descendant == &model) return Matrix4(1);
  return MatrixWithin(model, *descendant.Parent()) *
         ComposeMatrix(descendant.LocalPosition(), descendant.LocalRotation(), descendant.LocalScale());
}

}  // namespace

Skeleton::Skeleton(Transform& model, const Avatar* avatar) : model_(model) {
  const Quaternion toModel = Inverse(model.Rotation());
  for (const EnumMember& member : EnumMembers<HumanBodyBones>()) {
    const auto bone = static_cast<HumanBodyBones>(member.value);
    const bool mapped = avatar && avatar->bones.contains(bone);
    const std::string_view name = mapped ? avatar->bones.at(bone) : member.name;
    if (const Handle<Transform> found = Find(name)) {
      // Both rotations are relative to the model, so the way it faces in the world does not
      // matter.
      bones_[member.value] = {found, toModel * found->Rotation(), toModel * found->Parent()->Rotation()};
    } else if (mapped || IsRequired(bone)) {
      if (avatar) {
        // A map written in a file is mended there, so the line names it.
        const std::string_view file = std::string_view(avatar->resourcePath).substr(0, avatar->resourcePath.find('#'));
        LogError(model, "{}{}the model has no bone \"{}\" to be its {}", file, file.empty() ? "" : ": ", name,
                 member.name);
      }
      // One missing bone that is required or mapped gives up the whole humanoid, including bones
      // already found. Other missing bones are just left empty.
      bones_ = {};
      isHuman_ = false;
      return;
    }
  }
  const Transform& hips = *(*this)[HumanBodyBones::Hips].transform;
  const float height = MatrixWithin(model, hips)[3].y;
  // Scales the key by the hips' height, then goes from the model's space to that of the hips'
  // parent. With hips at 0.9, a key of (0, 1, 0) lies 0.9 above the model's origin.
  keyToHips_ = glm::inverse(MatrixWithin(model, *hips.Parent())) *
               ComposeMatrix(kZero, kIdentity, Vector3(height > kLowestHips ? height : 1));
}

Vector3 Skeleton::HipsKey(const Vector3& localPosition) const {
  return MultiplyPoint(glm::inverse(keyToHips_), localPosition);
}

const Skeleton::Bone& Skeleton::operator[](HumanBodyBones bone) const {
  static const Bone none;
  const auto index = static_cast<size_t>(bone);
  // An index out of range gives an empty bone, so callers test `transform`.
  return index < bones_.size() ? bones_[index] : none;
}

Handle<Transform> Skeleton::Find(std::string_view name) const { return FindOwn(*model_, name); }

}  // namespace quorvel
