#pragma once

#include "art/models/kit/model.h"

namespace quorvel::art {

/// The skeleton that every character shares, parents first. It rests in a T, palms down, with no bone rotated.
enum Bone {
  Hips,
  Spine,
  Chest,
  UpperChest,
  Neck,
  Head,
  RightShoulder,
  RightUpperArm,
  RightLowerArm,
  RightHand,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
  LeftShoulder,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  kBoneCount
};

/// The value is the sign of x on that side.
enum Side { Left = -1, Right = 1 };

/// The twin on `side` of a bone of the right side. A bone of the trunk is its own twin.
int OnSide(Side side, int rightBone);

/// Where a bone's joint rests, in the model's space.
Vector3 RestPosition(int bone);

/// The bones as the first nodes of a model.
const std::vector<Node>& SkeletonNodes();

/// The middle of the fist, in the space of the hand's bone.
Vector3 GripOffset(Side side);
/// How a held thing (handle along y, pointing along z) is turned in the space of the hand's bone.
Quaternion GripRotation(Side side);

/// Makes a shape follow one bone rigidly.
Shape Bind(Shape shape, int bone);

struct BoneStop {
  float at;
  int bone;
};

/// Skins a shape to a chain: corners blend between the bones of the stops that they lie between, measured along `axis`.
Shape BindAlong(Shape shape, Vector3 axis, const std::vector<BoneStop>& stops);

/// Mirrors a skinned shape of the right side onto the bones of the left.
Shape ToLeft(const Shape& right);
Shape BothSides(const Shape& right);

}  // namespace quorvel::art
