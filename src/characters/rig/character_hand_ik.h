#pragma once

#include "characters/rig/character_ik.h"

namespace quorvel {

/// Takes a hand to an object and lets go again, each over a `duration` in seconds.
class CharacterHandIK final : public CharacterIK {
public:
  enum class Limb { LeftHand, RightHand, NearestHand, BothHands };

  void Reach(Limb limb, Handle<Transform> target, float duration);
  /// `NearestHand` frees both.
  void LetGo(Limb limb, float duration);

private:
  struct Hand {
    AvatarIKGoal goal;
    HumanBodyBones bone;
    bool targetReach = false;
    Handle<Transform> targetTransform;
    Vector3 targetPosition;
    float changeTime = 0;
    float targetTime = 1;
    Vector3 currentPosition;
    float currentWeight = 0;

    void Change(bool reach, float duration);
    void Pose(Animator& animator);
  };

  void Pose() override;

  Hand left_{AvatarIKGoal::LeftHand, HumanBodyBones::LeftHand};
  Hand right_{AvatarIKGoal::RightHand, HumanBodyBones::RightHand};
};

}  // namespace quorvel
