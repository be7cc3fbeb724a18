#pragma once

#include "engine/scene/transform.h"

namespace quorvel {
class Animator;
}

namespace quorvel::shooter {

class CharacterShooter;

/// Marks the end of the barrel on a weapon's model, which points along its forward axis.
class WeaponMuzzle final : public Component {
public:
  float radius = 0.015f;      ///< Of its marker in authoring tools.
  Handle<Animator> animator;  ///< Is given the shooter's charge, if it has the parameter "Charge".

  static void Describe(TypeBuilder<WeaponMuzzle>& type);

  void Setup(CharacterShooter& holder);
  Vector3 GetPosition() const { return transform().Position(); }
  Quaternion GetRotation() const { return transform().Rotation(); }
  Vector3 GetDirection() const { return transform().Forward(); }
  bool HasCharge() const;

  void Start() override { useCharge = HasCharge(); }
  void Update() override;

private:
  Handle<CharacterShooter> shooter;
  bool useCharge = false;
};

}  // namespace quorvel::shooter
