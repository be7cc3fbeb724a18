#pragma once

#include "characters/animation/character_animator.h"
#include "characters/character/target_character.h"
#include "core/actions/action.h"

namespace quorvel {

/// Acts at once on a character's animator, and does nothing when there is none.
class AnimatorAction : public InstantAction {
public:
  TargetCharacter character;

  static void Describe(TypeBuilder<AnimatorAction>& type) { type.Field("character", &AnimatorAction::character); }

  void Perform(Handle<GameObject> invoker) final {
    const Handle<Character> found = character.GetCharacter(invoker);
    if (found && found->animator) Animate(*found->animator, invoker);
  }

protected:
  explicit AnimatorAction(CharacterTarget kind = CharacterTarget::Character) : character(kind) {}

  virtual void Animate(CharacterAnimator& animator, Handle<GameObject> invoker) = 0;
};

}  // namespace quorvel
