#pragma once

#include "characters/locomotion/character_locomotion.h"

namespace quorvel {

/// On a character's model: receives the events of its clips, which bear the names of these operations.
class CharacterAnimatorEvents final : public Component {
public:
  static void Describe(TypeBuilder<CharacterAnimatorEvents>& type);

  // Each holds the character for `timeout` seconds.
  void Event_KeepPosition(float timeout) { Constrain(CharacterLocomotion::ANIM_CONSTRAINT::KEEP_POSITION, timeout); }
  void Event_KeepMovement(float timeout) { Constrain(CharacterLocomotion::ANIM_CONSTRAINT::KEEP_MOVEMENT, timeout); }

  void Event_BothSteps() { Step(CharacterLocomotion::STEP::Any); }
  void Event_LeftStep() { Step(CharacterLocomotion::STEP::Left); }
  void Event_RightStep() { Step(CharacterLocomotion::STEP::Right); }

  void Awake() override;

private:
  void Constrain(CharacterLocomotion::ANIM_CONSTRAINT constraint, float timeout);
  void Step(CharacterLocomotion::STEP step);

  Handle<Character> character_;
};

}  // namespace quorvel
