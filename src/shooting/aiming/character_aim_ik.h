#pragma once

#include "engine/animation/animator.h"
#include "shooting/weapons/weapon.h"

namespace quorvel::shooter {

class CharacterShooter;

/// Bends a model's upper body to its shooter's aim. The shooter adds it to the model.
class CharacterAimIK final : public Component, public IAnimatorIKListener {
public:
  static constexpr float PITCH_SMOOTH = 0.05f;
  static constexpr float DEFAULT_SMOOTH = 0.1f;
  static constexpr float MIN_ANGLE = -90;
  static constexpr float MAX_ANGLE = 90;

  static void Describe(TypeBuilder<CharacterAimIK>& type);

  void Setup(CharacterShooter& owner);
  void SetWeapon(Handle<Weapon> held);
  void SetState(const Weapon::State& pose);
  /// Off, it is left to the state.
  void SetStability(bool on, float smoothTime = DEFAULT_SMOOTH);

  /// Degrees, positive downwards. The weapon's `pitchOffset` is added.
  void SetAimAngle(float angle);

  void Awake() override { animator = GetComponent<Animator>(); }
  void Update() override;
  void OnAnimatorIK(int layerIndex) override;
  void LateUpdate() override;

private:
  Handle<Animator> animator;
  Handle<CharacterShooter> shooter;
  Handle<Weapon> weapon;
  Weapon::State state;

  float pitchCurrent = 0, pitchTarget = 0, pitchVelocity = 0;
  Vector3 currentRotationOffset, velocityRotationOffset;
  float currentStability = 0, targetStability = 0, velocityStability = 0, smoothStability = DEFAULT_SMOOTH;
  bool isPosed = false;  // The animator has written the bones in this frame.
};

}  // namespace quorvel::shooter
