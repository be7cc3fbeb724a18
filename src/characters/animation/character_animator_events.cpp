/*
 * Passes the events of a model's clips on to its character. Holding events start a routine that
 * sets a constraint on the locomotion and lifts it after a time, while step events are raised on
 * the character if their clip weighs enough in the blend.
 */
#include "characters/animation/character_animator_events.h"

#include "characters/character/character.h"
#include "core/services/coroutines_manager.h"
#include "engine/animation/animator.h"

namespace quorvel {
namespace {

using ANIM_CONSTRAINT = CharacterLocomotion::ANIM_CONSTRAINT;

/// The steps of a clip with a smaller share of the blend are not the ones that show.
constexpr float kMinStepWeight = 0.4f;

Routine Hold(Handle<Character> character, ANIM_CONSTRAINT constraint, float timeout) {
  character->characterLocomotion.SetAnimatorConstraint(constraint);
  co_yield Seconds(timeout);
  // The character may have been destroyed during the wait.
  if (character) character->characterLocomotion.SetAnimatorConstraint(ANIM_CONSTRAINT::NONE);
}

}  // namespace

void CharacterAnimatorEvents::Describe(TypeBuilder<CharacterAnimatorEvents>& type) {
  type.Operation("Event_KeepPosition", &CharacterAnimatorEvents::Event_KeepPosition)
      .Operation("Event_KeepMovement", &CharacterAnimatorEvents::Event_KeepMovement)
      .Operation("Event_BothSteps", &CharacterAnimatorEvents::Event_BothSteps)
      .Operation("Event_LeftStep", &CharacterAnimatorEvents::Event_LeftStep)
      .Operation("Event_RightStep", &CharacterAnimatorEvents::Event_RightStep);
}
QUORVEL_REGISTER(CharacterAnimatorEvents);

// Looked up once, so the events still reach the character when a limp model is no longer its
// child.
void CharacterAnimatorEvents::Awake() { character_ = GetComponentInParent<Character>(); }

void CharacterAnimatorEvents::Constrain(ANIM_CONSTRAINT constraint, float timeout) {
  // Hosted by the manager and not by this component, which goes when the model is changed.
  if (character_) CoroutinesManager::Host(Hold(character_, constraint, timeout));
}

void CharacterAnimatorEvents::Step(CharacterLocomotion::STEP step) {
  const Handle<Animator> animator = GetComponent<Animator>();
  // With two clips blended at 0.7 and 0.3, only the steps of the first are raised.
  if (character_ && animator && animator->EventWeight() >= kMinStepWeight) character_->onStep.Raise(step);
}

}  // namespace quorvel
