/*
 * Holds the rest positions of the trunk and the right side and derives the left side from them, by
 * adding 7 to a bone's index and negating x. SkeletonNodes turns these positions into nodes in
 * bone order, and the binding functions write the same indices into the corners of shapes. A shape
 * is bound for the right side first and mirrored after.
 */
#include "art/models/humanoid/skeleton.h"

namespace quorvel::art {
namespace {

struct Joint {
  const char* name;
  int parent;
  Vector3 position;
};

/// The trunk and the right side.
const Joint kJoints[LeftShoulder] = {
    {"Hips", kNoParent, {0, 0.92f, 0}},
    {"Spine", Hips, {0, 1.02f, 0}},
    {"Chest", Spine, {0, 1.15f, 0}},
    {"UpperChest", Chest, {0, 1.27f, 0}},
    {"Neck", UpperChest, {0, 1.41f, 0}},
    {"Head", Neck, {0, 1.48f, 0}},
    {"Shoulder", UpperChest, {0.07f, 1.34f, 0}},
    {"UpperArm", RightShoulder, {0.23f, 1.34f, 0}},
    {"LowerArm", RightUpperArm, {0.5f, 1.34f, 0}},
    {"Hand", RightLowerArm, {0.75f, 1.34f, 0}},
    {"UpperLeg", Hips, {0.105f, 0.88f, 0}},
    {"LowerLeg", RightUpperLeg, {0.105f, 0.49f, 0}},
    {"Foot", RightLowerLeg, {0.105f, 0.1f, 0}},
};

constexpr int kBonesPerSide = LeftShoulder - RightShoulder;

}  // namespace

// `rightBone` must be of the trunk or the right side: RightHand, 9, becomes LeftHand, 16, but 16
// would become 23, past the last bone.
int OnSide(Side side, int rightBone) {
  return side == Left && rightBone >= RightShoulder ? rightBone + kBonesPerSide : rightBone;
}

Vector3 RestPosition(int bone) {
  return bone < LeftShoulder ? kJoints[bone].position : kJoints[bone - kBonesPerSide].position * Vector3(-1, 1, 1);
}

const std::vector<Node>& SkeletonNodes() {
  static const std::vector<Node> nodes = [] {
    std::vector<Node> result;
    for (int bone = 0; bone < kBoneCount; ++bone) {
      const Side side = bone < LeftShoulder ? Right : Left;
      const Joint& joint = kJoints[side == Right ? bone : bone - kBonesPerSide];
      const std::string prefix = bone < RightShoulder ? "" : side == Right ? "Right" : "Left";
      const int parent = OnSide(side, joint.parent);
      // A plain difference is enough because no bone is rotated at rest: the right hand lies 0.75
      // - 0.5 = 0.25 m along x from its lower arm.
      const Vector3 origin = parent == kNoParent ? Vector3(0) : RestPosition(parent);
      result.push_back({prefix + joint.name, {}, RestPosition(bone) - origin, parent});
    }
    return result;
  }();
  return nodes;
}

Vector3 GripOffset(Side side) { return {0.07f * static_cast<float>(side), 0, 0}; }

// On either side this lays the handle forward along z and points the thing outward along the arm.
Quaternion GripRotation(Side side) { return Euler({0, 90 * side, 90 * side}); }

Shape Bind(Shape shape, int bone) { return BindAlong(std::move(shape), kUp, {{0, bone}}); }

Shape BindAlong(Shape shape, Vector3 axis, const std::vector<BoneStop>& stops) {
  for (Face& face : shape.faces) {
    for (Corner& corner : face.corners) {
      // `stops` must not be empty and must ascend by `at`. With stops at 0.4 and 0.6, a corner at
      // 0.45 takes a share of 0.25 from the second bone. Corners before the first stop or past the
      // last follow that stop's bone alone.
      const float at = glm::dot(corner.position, axis);
      size_t passed = 0;
      while (passed + 1 < stops.size() && stops[passed + 1].at <= at) ++passed;
      const BoneStop &from = stops[passed], &to = stops[std::min(passed + 1, stops.size() - 1)];
      corner.joint = from.bone;
      corner.otherJoint = to.bone;
      corner.share = from.bone == to.bone ? 0 : std::max(0.0f, (at - from.at) / (to.at - from.at));
    }
  }
  return shape;
}

Shape ToLeft(const Shape& right) {
  Shape left = right.Scale(-1, 1, 1);
  for (Face& face : left.faces) {
    for (Corner& corner : face.corners) {
      corner.joint = OnSide(Left, corner.joint);
      corner.otherJoint = OnSide(Left, corner.otherJoint);
    }
  }
  return left;
}

Shape BothSides(const Shape& right) { return right + ToLeft(right); }

}  // namespace quorvel::art
