#pragma once

#include "characters/animation/character_animator.h"

namespace quorvel {

/// The base of the components on a humanoid model that refine its pose in the animator's IK pass.
class CharacterIK : public Component, public IAnimatorIKListener {
public:
  /// For others to order their own IK around this one's.
  CharacterAnimator::EventIK eventBeforeIK;
  CharacterAnimator::EventIK eventAfterIK;

  void Awake() override;
  void OnAnimatorIK(int layerIndex) final;

protected:
  CharacterIK() = default;

  /// Whether it is on a humanoid model of an animated character that is no ragdoll.
  bool CanPose() const;
  virtual void Pose() = 0;

  Handle<Character> character;
  Handle<CharacterAnimator> characterAnimator;
  Handle<Animator> animator;
};

}  // namespace quorvel
