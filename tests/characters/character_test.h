#pragma once

#include "characters/character/player_character.h"
#include "core/actions/actions_list.h"
#include "support/game_test.h"
#include "support/physics_scenes.h"

namespace quorvel {

/// A character without a model, "Hero" with the id "hero", on a floor under a camera that looks along z.
class CharacterTest : public GameTest {
protected:
  /// `fields` go into its component, and `others` into the scene after it. It has then stood long enough to jump.
  void Stand(std::string_view type, std::string_view fields = "", std::string_view others = "") {
    LoadScene(fmt::format(R"(
        {{"name": "Floor", "position": [0, -0.5, 0], "components": [{{"$type": "BoxCollider", "size": [80, 1, 80]}}]}},
        {{"name": "Camera", "position": [0, 8, -8], "rotation": [45, 0, 0],
          "components": [{{"$type": "Camera"}}, {{"$type": "HookCamera"}}]}},
        {{"name": "Hero", "id": "hero", "components": [
          {{"$type": "CharacterController", "radius": 0.3, "center": [0, 1, 0]}}, {{"$type": "{}"{}{}}}]}}{}{})",
                          type, fields.empty() ? "" : ", ", fields, others.empty() ? "" : ", ", others));
    StepSeconds(0.6f);
  }

  static Character& Hero() { return Find<Character>("Hero"); }
  static CharacterLocomotion& Legs() { return Hero().characterLocomotion; }
  /// Where it stands, seen from above.
  static Vector3 Spot() { return Flat(Hero().transform().Position()); }
  static Vector3 Facing() { return Hero().transform().Forward(); }
  static Vector3 Velocity() { return Hero().transform().TransformDirection(Hero().characterState.forwardSpeed); }
};

}  // namespace quorvel
