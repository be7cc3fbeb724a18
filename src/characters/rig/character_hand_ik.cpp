/*
 * Eases the hands of a humanoid onto a target and off it again. Reach and LetGo just record, for
 * each hand, what is wanted and when that began; Hand::Pose, run from the base class's IK pass,
 * then carries weight and position a step further and gives them to the animator. Nothing moves
 * unless those passes keep coming.
 */
#include "characters/rig/character_hand_ik.h"

#include "core/math/easing.h"

namespace quorvel {
namespace {

// Seconds. Pose divides by targetTime, so a duration of 0 is raised to this.
constexpr float kShortestMove = 0.01f;

}  // namespace

QUORVEL_REGISTER(CharacterHandIK);

void CharacterHandIK::Reach(Limb limb, Handle<Transform> target, float duration) {
  if (!target || !animator || !animator->IsHuman()) return;
  const auto place = [&](const Hand& hand) { return animator->GetBoneTransform(hand.bone)->Position(); };
  const auto reach = [&](Hand& hand) {
    hand.Change(true, duration);
    hand.targetTransform = target;
    hand.targetPosition = target->Position();
    // Sets out from where the bone is now, not from wherever an earlier reach left the goal.
    hand.currentPosition = place(hand);
  };
  if (limb == Limb::NearestHand) {
    // A tie goes to the right hand.
    const bool left = Distance(place(left_), target->Position()) < Distance(place(right_), target->Position());
    limb = left ? Limb::LeftHand : Limb::RightHand;
  }
  // NearestHand has become one side by now, so BothHands alone passes both tests.
  if (limb != Limb::RightHand) reach(left_);
  if (limb != Limb::LeftHand) reach(right_);
}

void CharacterHandIK::LetGo(Limb limb, float duration) {
  if (limb != Limb::RightHand) left_.Change(false, duration);
  if (limb != Limb::LeftHand) right_.Change(false, duration);
}

void CharacterHandIK::Pose() {
  if (!characterAnimator->useHandIK) return;
  left_.Pose(*animator);
  right_.Pose(*animator);
}

void CharacterHandIK::Hand::Change(bool reach, float duration) {
  targetReach = reach;
  targetTime = std::max(duration, kShortestMove);
  changeTime = Time::Now();
}

void CharacterHandIK::Hand::Pose(Animator& animator) {
  if (!targetReach && currentWeight == 0) return;  // Leaves the goal to whoever else wants the hand.
  // Once the target is gone, its last position stays in use.
  if (targetTransform) targetPosition = targetTransform->Position();
  const float t = Easing::QuadInOut(0, 1, (Time::Now() - changeTime) / targetTime);
  currentWeight = Lerp(currentWeight, targetReach ? 1.f : 0.f, t);
  currentPosition =
      targetReach ? Slerp(currentPosition, targetPosition, Easing::QuadInOut(0, 1, t / targetTime)) : targetPosition;
  animator.SetIKPositionWeight(goal, currentWeight);
  animator.SetIKPosition(goal, currentPosition);
}

}  // namespace quorvel
