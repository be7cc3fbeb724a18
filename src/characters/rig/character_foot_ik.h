#pragma once

#include <optional>

#include "characters/rig/character_ik.h"

namespace quorvel {

class CharacterController;

/// Plants the feet on uneven ground, as far as the clips' curves "IK_leftFoot" and "IK_rightFoot" ask, and lowers the
/// model so that the lower foot gets there. The model's soles are taken to be at its origin.
class CharacterFootIK final : public CharacterIK {
public:
  void Awake() override;
  void LateUpdate() override;

private:
  struct Foot {
    AvatarIKGoal goal;
    ParameterId weight;
    std::optional<float> groundHeight;
  };

  void Pose() override;
  void Plant(Foot& foot);

  Handle<CharacterController> controller_;
  Foot feet_[2] = {{AvatarIKGoal::LeftFoot, "IK_leftFoot"}, {AvatarIKGoal::RightFoot, "IK_rightFoot"}};
  float defaultOffset_ = 0;
  float speedPosition_ = 0;
};

}  // namespace quorvel
