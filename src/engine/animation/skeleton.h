#pragma once

#include <array>

#include "engine/animation/humanoid.h"
#include "engine/scene/transform.h"

namespace quorvel {

/// The humanoid bones under an animator, and how they lie at rest: as they were when this was made.
class Skeleton {
public:
  struct Bone {
    Handle<Transform> transform;
    // Rest rotations relative to the model.
    Quaternion rest;
    Quaternion parentRest;

    // From a key of a humanoid `BoneTrack` to a local rotation, and back.
    Quaternion LocalRotation(const Quaternion& key) const { return Inverse(parentRest) * key * rest; }
    Quaternion Key(const Quaternion& localRotation) const { return parentRest * localRotation * Inverse(rest); }
  };

  Skeleton(Transform& model, const Avatar* avatar);

  bool IsHuman() const { return isHuman_; }

  /// Empty for a bone that it lacks, and for all when it is not humanoid.
  const Bone& operator[](HumanBodyBones bone) const;

  /// The first object of that name under the model. What lies under another animator is that one's.
  Handle<Transform> Find(std::string_view name) const;

  /// The bone's rotation in the world, such that at rest it is the model's, whichever way the bone's own axes point.
  Quaternion Facing(HumanBodyBones bone) const {
    return (*this)[bone].transform->Rotation() * Inverse((*this)[bone].rest);
  }

  // The same for the hips' position.
  Vector3 HipsPosition(const Vector3& key) const { return MultiplyPoint(keyToHips_, key); }
  Vector3 HipsKey(const Vector3& localPosition) const;

private:
  Handle<Transform> model_;
  std::array<Bone, kHumanBoneLimit> bones_;
  Matrix4 keyToHips_;
  bool isHuman_ = true;
};

}  // namespace quorvel
