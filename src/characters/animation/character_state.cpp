/*
 * Lists the fields of two asset types for the type system and registers both types. A character
 * state also picks, by its type, which of its three controllers is in force.
 */
#include "characters/animation/character_state.h"

#include "engine/animation/animator_controller.h"

namespace quorvel {

void CharacterState::Describe(TypeBuilder<CharacterState>& type) {
  type.Field("type", &CharacterState::type);
  type.Field("rtcSimple", &CharacterState::rtcSimple);
  type.Field("rtcLocomotion", &CharacterState::rtcLocomotion);
  type.Field("rtcOther", &CharacterState::rtcOther);
  type.Field("enterClip", &CharacterState::enterClip);
  type.Field("enterAvatarMask", &CharacterState::enterAvatarMask);
  type.Field("exitClip", &CharacterState::exitClip);
  type.Field("exitAvatarMask", &CharacterState::exitAvatarMask);
}
QUORVEL_REGISTER(CharacterState);

Handle<AnimatorController> CharacterState::GetRuntimeAnimatorController() const {
  // An unset controller is returned as it is, with no fallback: a Locomotion state with only
  // rtcSimple filled yields an empty handle.
  switch (type) {
    case StateType::Simple: return rtcSimple;
    case StateType::Locomotion: return rtcLocomotion;
    case StateType::Other: return rtcOther;
  }
  // Reached only when type holds none of the three values.
  return {};
}

/// A note that an author keeps beside a set of clips.
class AnimationClipGroup final : public Asset {
public:
  std::string message;

  static void Describe(TypeBuilder<AnimationClipGroup>& type) { type.Field("message", &AnimationClipGroup::message); }
};
QUORVEL_REGISTER(AnimationClipGroup);

}  // namespace quorvel
