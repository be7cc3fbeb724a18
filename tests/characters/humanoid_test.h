#pragma once

#include "characters/animation/character_animator.h"
#include "characters/character/character.h"
#include "core/actions/actions.h"
#include "engine/animation/animator_controller.h"
#include "support/game_test.h"

namespace quorvel {

/// The game's own "Npc", with the id "npc", on a floor.
class HumanoidTest : public GameTest {
protected:
  /// `fields` go into its object, and `others` into the scene after it.
  void Stand(std::string_view fields = "", std::string_view others = "") {
    LoadScene(fmt::format(R"(
        {{"name": "Floor", "position": [0, -0.5, 0], "components": [{{"$type": "BoxCollider", "size": [200, 1, 200]}}]}},
        {{"name": "Npc", "id": "npc", "template": "Characters/Npc"{}{}}}{}{})",
                          fields.empty() ? "" : ", ", fields, others.empty() ? "" : ", ", others));
    StepSeconds(1);
  }

  static Character& Npc() { return Find<Character>("Npc"); }
  static CharacterLocomotion& Legs() { return Npc().characterLocomotion; }
  static CharacterAnimator& Wrapper() { return *Npc().animator; }
  static Animator& Model() { return *Wrapper().animator; }
  static Transform& Bone(HumanBodyBones bone) { return *Model().GetBoneTransform(bone); }
  static Handle<AnimationClip> Clip(const std::string& name) {
    return Resources::Load<AnimationClip>("Models/Characters/Clips#" + name);
  }
};

}  // namespace quorvel
