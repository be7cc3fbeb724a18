/*
 * Holds the operations that edit a Pose and the solver that turns one into bone rotations. The
 * editing methods return changed copies. Resolved replaces hanging arms by hand positions, and
 * Solve then poses the trunk in a Rig, places feet and hands with two-bone bending, and converts
 * the Rig's model-space rotations to ones relative to the parent. The order matters: a bone's
 * position depends on the rotations of the bones above it.
 */
#include "art/models/humanoid/pose.h"

#include <cmath>

namespace quorvel::art {
namespace {

const Vector3 kToe{0, 0, 0.18f}, kHeel{0, 0, -0.075f};

FootPose& FootOf(Pose& pose, Side side) { return side == Left ? pose.leftFoot : pose.rightFoot; }
HandPose& HandOf(Pose& pose, Side side) { return side == Left ? pose.leftHand : pose.rightHand; }

// A side also serves as a sign, -1 for the left, so this mirrors across the body for the left and
// changes nothing for the right.
Vector3 Flip(Side side, Vector3 vector) { return vector * Vector3(side, 1, 1); }
Vector3 MirrorAngles(Vector3 angles) { return angles * Vector3(1, -1, -1); }
// The length of the bone that ends at `child`, which is the child's offset from its parent.
float BoneLength(int child) { return glm::length(SkeletonNodes()[child].position); }

// T is taken from the member pointer, so callers can pass the value as a braced list.
template <class T>
Pose With(Pose pose, T Pose::*member, T value) {
  pose.*member = value;
  return pose;
}

/// The bones in the model's space. A bone is turned after its parent.
struct Rig {
  std::array<Quaternion, kBoneCount> rotations;
  Vector3 hips;

  /// Poses the trunk and the head.
  explicit Rig(const Pose& pose) : hips(pose.hips) {
    rotations[Hips] = Euler(pose.tilt);
    // The trunk's bend is spread up the spine: a torso pitch of 40 gives 16, 30 and 40 degrees
    // over the hips. The head takes the gaze directly in the model's space, and the neck goes
    // between.
    rotations[Spine] = rotations[Hips] * Euler(pose.torso * 0.4f);
    rotations[Chest] = rotations[Hips] * Euler(pose.torso * 0.75f);
    rotations[UpperChest] = rotations[Hips] * Euler(pose.torso);
    rotations[Head] = Euler(pose.gaze);
    rotations[Neck] = glm::slerp(rotations[UpperChest], rotations[Head], 0.45f);
  }

  Vector3 Position(int bone) const {
    const Node& node = SkeletonNodes()[bone];
    // Reads the rotations of the ancestors but not the bone's own, so those must be set before a
    // limb is placed.
    return node.parent == kNoParent ? hips : Position(node.parent) + rotations[node.parent] * node.position;
  }

  /// Turns `upper` and the next bone so that the limb ends on `target`, its joint pointing along `pole` as it points
  /// along `restPole` at rest. Returns how far short it falls.
  float BendLimb(int upper, float lowerLength, Vector3 target, Vector3 pole, Vector3 restPole) {
    const Vector3 root = Position(upper), direction = glm::normalize(target - root);
    const float upperLength = BoneLength(upper + 1), wanted = glm::distance(root, target);
    // Stopping 1 mm short of full length keeps the limb slightly bent and the square root below
    // from going negative.
    const float span = glm::clamp(wanted, 0.1f, upperLength + lowerLength - 0.001f);
    // The law of cosines gives how far along the line to the target the joint lies. With two bones
    // of 0.4 and a span of 0.6 it is 0.3, and the joint stands out by 0.26.
    const float along = (span * span + upperLength * upperLength - lowerLength * lowerLength) / (2 * span);
    // `pole` must not be parallel to the limb, or the cross product is zero and the hinge has no
    // direction.
    const Vector3 hinge = glm::normalize(glm::cross(direction, pole));
    const Vector3 joint =
        direction * along + glm::cross(hinge, direction) * std::sqrt(upperLength * upperLength - along * along);
    const Vector3 restAxis = SkeletonNodes()[upper + 1].position;
    const Quaternion fromRest = glm::inverse(Look(restAxis, glm::cross(restAxis, restPole)));
    rotations[upper] = Look(joint, hinge) * fromRest;
    rotations[upper + 1] = Look(direction * span - joint, hinge) * fromRest;
    return wanted - span;
  }

  float PlaceFoot(Side side, const FootPose& foot) {
    const int thigh = OnSide(side, RightUpperLeg);
    const Quaternion yaw = Euler({0, foot.yaw, 0}), sole = Euler({foot.pitch, foot.yaw, 0});
    // A raised heel turns about the toe, a raised toe about the heel, so the point of contact
    // stays put. At a pitch of 0 the pivot cancels out, and the ankle is straight above `at`.
    const Vector3 pivot = foot.pitch > 0 ? kToe : kHeel;
    const Vector3 ankle = foot.at + yaw * pivot + sole * (kUp * RestPosition(RightFoot).y - pivot);
    // Perpendicular to the leg and turned with the foot, so the knee points where the toes do.
    const Vector3 knee = glm::cross(ankle - Position(thigh), yaw * kRight);
    rotations[OnSide(side, RightFoot)] = sole;
    return BendLimb(thigh, BoneLength(RightFoot), ankle, knee, kForward);
  }

  void PlaceHand(Side side, const HandPose& hand) {
    const int shoulder = OnSide(side, RightShoulder), forearm = OnSide(side, RightLowerArm);
    const Quaternion chest = rotations[UpperChest];
    // The collarbone follows a hand that reaches up or ahead.
    const Vector3 reach = glm::inverse(chest) * (hand.at - Position(shoulder));
    // In the chest's frame, a hand 0.4 up raises the collarbone by 14 degrees and one 0.4 ahead
    // swings it by 10. This has to be set before the upper arm's position is read.
    rotations[shoulder] =
        chest * Euler(Vector3(0, -25 * reach.z, 35 * std::max(reach.y, 0.0f)) * static_cast<float>(side));

    const Quaternion held = Euler(hand.turn) * glm::inverse(GripRotation(side));
    // A firm hand is placed by its grip, so the wrist is set back from the target. A loose one
    // carries on the forearm's line, which is lengthened to reach with the hand. Values between
    // blend the two.
    const float lowerLength = BoneLength(RightHand) + GripOffset(Right).x * (1 - hand.firm);
    const Vector3 target = hand.at - held * GripOffset(side) * hand.firm;
    BendLimb(OnSide(side, RightUpperArm), lowerLength, target, chest * hand.elbow, -kForward);
    rotations[OnSide(side, RightHand)] = glm::slerp(rotations[forearm], held, hand.firm);
  }
};

}  // namespace

Pose Pose::Pelvis(Vector3 position, Vector3 angles) const {
  return With(With(*this, &Pose::hips, position), &Pose::tilt, angles);
}
Pose Pose::Torso(float pitch, float yaw, float roll) const { return With(*this, &Pose::torso, {pitch, yaw, roll}); }
Pose Pose::Gaze(float pitch, float yaw, float roll) const { return With(*this, &Pose::gaze, {pitch, yaw, roll}); }
Pose Pose::Spin(float degrees) const { return With(*this, &Pose::spin, degrees); }

Pose Pose::Foot(Side side, Vector3 at, float pitch, float yaw) const {
  return With(*this, side == Left ? &Pose::leftFoot : &Pose::rightFoot, {at, pitch, yaw});
}

Pose Pose::Feet(Vector3 at, float pitch, float yaw) const {
  // Given for the right foot; the left gets the mirrored place and the opposite yaw.
  return Foot(Right, at, pitch, yaw).Foot(Left, Flip(Left, at), pitch, -yaw);
}

Pose Pose::Arm(Side side, float swing, float bend, float spread) const {
  // Replaces the whole hand, so an earlier Reach or Hold on this side is lost.
  return With(*this, side == Left ? &Pose::leftHand : &Pose::rightHand,
              {.swing = swing, .bend = bend, .spread = spread});
}

Pose Pose::Arms(float swing, float bend, float spread) const {
  return Arm(Left, swing, bend, spread).Arm(Right, swing, bend, spread);
}

Pose Pose::Reach(Side side, Vector3 at, Vector3 elbow) const {
  // A positive x in `elbow` points outwards on either side.
  return With(*this, side == Left ? &Pose::leftHand : &Pose::rightHand,
              {.at = at, .elbow = Flip(side, elbow), .hanging = false});
}

Pose Pose::ReachBoth(Vector3 at) const { return Reach(Right, at).Reach(Left, Flip(Left, at)); }

Pose Pose::Hold(Side side, Vector3 at, Vector3 turn, Vector3 elbow) const {
  // Reach comes first, as it would reset the turn and the firmness.
  Pose pose = Reach(side, at, elbow);
  HandOf(pose, side).turn = turn;
  HandOf(pose, side).firm = 1;
  return pose;
}

Pose Pose::Mirrored() const {
  Pose pose = Pelvis(Flip(Left, hips), MirrorAngles(tilt));
  pose.torso = MirrorAngles(torso);
  pose.gaze = MirrorAngles(gaze);
  std::swap(pose.leftFoot, pose.rightFoot);
  std::swap(pose.leftHand, pose.rightHand);
  for (Side side : {Left, Right}) {
    FootPose& foot = FootOf(pose, side);
    // After the swap the values still belong to the other side, so places and angles are flipped.
    // Swing, bend and spread need no change, because Resolved applies the side to them.
    foot = {Flip(Left, foot.at), foot.pitch, -foot.yaw};
    HandPose& hand = HandOf(pose, side);
    hand.at.x *= -1;
    hand.elbow.x *= -1;
    hand.turn = MirrorAngles(hand.turn);
  }
  return pose;
}

Pose Pose::Resolved() const {
  Pose pose = *this;
  Rig rig(pose);
  const Quaternion chest = rig.rotations[UpperChest];
  for (Side side : {Left, Right}) {
    HandPose& hand = HandOf(pose, side);
    if (!hand.hanging) continue;
    // The upper arm's position is read below and depends on the shoulder, which the Rig has not
    // set yet.
    rig.rotations[OnSide(side, RightShoulder)] = chest;
    const Quaternion upper = Euler({-hand.swing, 0, hand.spread * static_cast<float>(side)}),
                     lower = upper * Euler({-hand.bend, 0, 0});
    const Vector3 arm =
        upper * kUp * BoneLength(RightLowerArm) + lower * kUp * (BoneLength(RightHand) + GripOffset(Right).x);
    // Marking the hand as placed makes a second call leave it alone, so Solve can take poses that
    // Through has already resolved. A straight arm at rest gets a turn of 90, pointing down; a
    // bend of 90 gives 0, pointing ahead.
    hand = {.at = rig.Position(OnSide(side, RightUpperArm)) - chest * arm,
            .elbow = (upper * -kForward + lower * -kForward) / 2.0f,
            .turn = {glm::clamp(90 - hand.swing - hand.bend, -90.0f, 90.0f), 0, 0},
            .hanging = false};
  }
  return pose;
}

SolvedPose Solve(const Pose& authored) {
  Pose pose = authored.Resolved();
  Rig rig(pose);
  SolvedPose solved;
  for (Side side : {Left, Right}) {
    const float miss = rig.PlaceFoot(side, FootOf(pose, side));
    // The exact test works because a height that is 0 in two neighbouring keys blends to exactly
    // 0. A foot raised at all is exempt.
    if (FootOf(pose, side).at.y == 0) solved.plantedMiss = std::max(solved.plantedMiss, miss);
    rig.PlaceHand(side, HandOf(pose, side));
  }
  // The spin goes on the hips alone, after the limbs are placed. The children are taken relative
  // to the hips without it, so the whole body turns as one.
  solved.rotations[Hips] = Euler({pose.spin, 0, 0}) * rig.rotations[Hips];
  for (int bone = Spine; bone < kBoneCount; ++bone) {
    solved.rotations[bone] = glm::inverse(rig.rotations[SkeletonNodes()[bone].parent]) * rig.rotations[bone];
  }
  return solved;
}

}  // namespace quorvel::art
