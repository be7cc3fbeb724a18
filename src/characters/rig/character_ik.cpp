/*
 * Looks up the components that IK needs and runs a subclass's Pose between the two events; when
 * CanPose refuses, neither the events nor Pose happen.
 */
#include "characters/rig/character_ik.h"

#include "characters/character/character.h"

namespace quorvel {

void CharacterIK::Awake() {
  character = GetComponentInParent<Character>();
  characterAnimator = GetComponentInParent<CharacterAnimator>();
  animator = GetComponent<Animator>();
}

bool CharacterIK::CanPose() const {
  return character && characterAnimator && animator && animator->IsHuman() && !character->IsRagdoll();
}

void CharacterIK::OnAnimatorIK(int layerIndex) {
  if (!CanPose()) return;
  eventBeforeIK.Raise(layerIndex);
  Pose();
  eventAfterIK.Raise(layerIndex);
}

}  // namespace quorvel
