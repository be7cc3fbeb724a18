#pragma once

#include <map>
#include <string>

#include "engine/scene/asset.h"

namespace quorvel {

/// Content may write a bone by its number, so these stay as they are. The gap is kept for fingers.
enum class HumanBodyBones {
  Hips,
  LeftUpperLeg,
  RightUpperLeg,
  LeftLowerLeg,
  RightLowerLeg,
  LeftFoot,
  RightFoot,
  Spine,
  Chest,
  Neck,
  Head,
  LeftShoulder,
  RightShoulder,
  LeftUpperArm,
  RightUpperArm,
  LeftLowerArm,
  RightLowerArm,
  LeftHand,
  RightHand,
  LeftToes,
  RightToes,
  LeftEye,
  RightEye,
  Jaw,
  UpperChest = 54,
};

constexpr int kHumanBoneLimit = static_cast<int>(HumanBodyBones::UpperChest) + 1;

/// A skeleton is humanoid when it has all of these: hips, spine, head and the three bones of each limb.
constexpr bool IsRequired(HumanBodyBones bone) {
  using enum HumanBodyBones;
  return bone <= Spine || bone == Head || (bone >= LeftUpperArm && bone <= RightHand);
}

/// Tells which objects of a skeleton are the humanoid bones. A bone that it leaves out goes by its own name.
class Avatar final : public Asset {
public:
  std::map<HumanBodyBones, std::string> bones;

  static void Describe(TypeBuilder<Avatar>& type);
};

}  // namespace quorvel
