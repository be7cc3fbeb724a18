#pragma once

#include "engine/scene/asset.h"

namespace quorvel {

class AnimationClip;
class AnimatorController;
class AvatarMask;

/// A way of standing and moving: a character's base, or what a layer lays over it.
class CharacterState final : public Asset {
public:
  enum class StateType { Simple, Locomotion, Other };

  StateType type = StateType::Simple;  ///< Which of the three controllers counts.
  Handle<AnimatorController> rtcSimple;
  Handle<AnimatorController> rtcLocomotion;
  Handle<AnimatorController> rtcOther;
  Handle<AnimationClip> enterClip;  ///< Played as a gesture when the state is set on a layer.
  Handle<AvatarMask> enterAvatarMask;
  Handle<AnimationClip> exitClip;  ///< Played as a gesture when its layer is reset.
  Handle<AvatarMask> exitAvatarMask;

  static void Describe(TypeBuilder<CharacterState>& type);

  Handle<AnimatorController> GetRuntimeAnimatorController() const;
};

}  // namespace quorvel
