/*
 * Applies IK goals to a posed humanoid skeleton, first the look and then the four limbs. The
 * solvers work on world positions and directions and give back turns, which are put before the
 * rotations that the bones had. Because turning a bone carries its children along, each child's
 * rotation is worked out before its parent is set, and parents are set first. Limb bones, spine
 * and head must be there; neck and chest bones may be missing.
 */
#include "engine/animation/humanoid_ik.h"

#include "engine/animation/ik.h"
#include "engine/animation/skeleton.h"

namespace quorvel {
namespace {

using enum HumanBodyBones;

/// The part of a look that the neck takes; the head takes the rest.
constexpr float kNeckShare = 0.4f;

struct Chain {
  HumanBodyBones upper, lower, end;
  bool isLeg;
};

// In the order of AvatarIKGoal, which indexes both this table and IKGoals::limbs.
constexpr Chain kChains[] = {{LeftUpperLeg, LeftLowerLeg, LeftFoot, true},
                             {RightUpperLeg, RightLowerLeg, RightFoot, true},
                             {LeftUpperArm, LeftLowerArm, LeftHand, false},
                             {RightUpperArm, RightLowerArm, RightHand, false}};

void ApplyLimb(const Skeleton& skeleton, const Chain& chain, const IKGoals::Limb& goal) {
  const bool moves = goal.position && goal.positionWeight > 0;
  const bool turns = goal.rotation && goal.rotationWeight > 0;
  if (!moves && !turns) return;

  Transform& end = *skeleton[chain.end].transform;
  // Read before the limb moves, since setting the upper bones would turn the end with them.
  Quaternion endRotation = end.Rotation();
  if (moves) {
    Transform& upper = *skeleton[chain.upper].transform;
    Transform& lower = *skeleton[chain.lower].transform;
    // The weight moves the target, not the result: at 0.25 the limb reaches for a point a quarter
    // of the way to the goal. A straight knee bends forwards and a straight elbow backwards.
    const TwoBoneTurns solved = SolveTwoBone({upper.Position(), lower.Position(), end.Position(),
                                              Lerp(end.Position(), *goal.position, goal.positionWeight),
                                              skeleton.Facing(chain.upper) * (chain.isLeg ? kForward : kBack)});
    const Quaternion lowerRotation = solved.lower * lower.Rotation();
    upper.SetRotation(solved.upper * upper.Rotation());
    lower.SetRotation(lowerRotation);
    // A hand follows its forearm; a foot stays as level as it was.
    if (!chain.isLeg) endRotation = solved.lower * endRotation;
  }
  // The goal is given as Skeleton::Facing has it, so the rest rotation is needed to get back to
  // the bone's own.
  if (turns) endRotation = Lerp(endRotation, *goal.rotation * skeleton[chain.end].rest, goal.rotationWeight);
  end.SetRotation(endRotation);
}

void ApplyLookAt(const Skeleton& skeleton, const Vector3& target, float weight) {
  Transform& head = *skeleton[Head].transform;
  const Vector3 toTarget = Normalized(target - head.Position());
  // A target at the head itself gives no direction to look in.
  if (toTarget == kZero) return;

  // The highest trunk bone that exists tells which way the body faces, and so how far the head may
  // turn.
  const HumanBodyBones trunk = skeleton[UpperChest].transform ? UpperChest : skeleton[Chest].transform ? Chest : Spine;
  const Quaternion turn =
      SolveLookAt({skeleton.Facing(trunk) * kForward, skeleton.Facing(Head) * kForward, toTarget, weight});
  // Fixed before the neck turns, so the head ends with the whole turn whether or not there is a
  // neck. Of 50 degrees the neck takes about 20 and the head adds the other 30.
  const Quaternion headRotation = turn * head.Rotation();
  if (Transform* neck = skeleton[Neck].transform.Get()) {
    neck->SetRotation(Lerp(kIdentity, turn, kNeckShare) * neck->Rotation());
  }
  head.SetRotation(headRotation);
}

}  // namespace

void ApplyIK(const Skeleton& skeleton, const IKGoals& goals) {
  if (goals.lookAtWeight > 0) ApplyLookAt(skeleton, goals.lookAtPosition, goals.lookAtWeight);
  for (size_t i = 0; i < goals.limbs.size(); ++i) ApplyLimb(skeleton, kChains[i], goals.limbs[i]);
}

Vector3 LimbEndPosition(const Skeleton& skeleton, AvatarIKGoal goal) {
  return skeleton[kChains[static_cast<int>(goal)].end].transform->Position();
}

Quaternion LimbEndRotation(const Skeleton& skeleton, AvatarIKGoal goal) {
  return skeleton.Facing(kChains[static_cast<int>(goal)].end);
}

}  // namespace quorvel
