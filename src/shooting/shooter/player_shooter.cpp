/*
 * Keeps one value for the spread of the player's shots and smooths it at every update towards a
 * target: 1 while the hands are busy, otherwise the speed as a share of the run speed. A shot
 * pushes the value up at once. GetShootDeviation hands it out.
 */
#include "characters/character/character.h"
#include "shooting/display/weapon_crosshair.h"
#include "shooting/shooter/character_shooter.h"

namespace quorvel::shooter {

/// The player's shooter: movement and recoil spoil its precision, which the crosshair shows.
class PlayerShooter final : public CharacterShooter {
public:
  static void Describe(TypeBuilder<PlayerShooter>& type) {
    type.Reading("currPrecision", &PlayerShooter::currPrecision);
  }

  float GetShootDeviation() const override { return currPrecision; }
  std::string GetUniqueID() override { return "player"; }

  void Update() override {
    CharacterShooter::Update();
    const float targPrecision = AreHandsBusy() ? 1 : ShareOfRunSpeed();
    const float focusTime = UsesCrosshair() ? currentAmmo->crosshairFocusTime : WeaponCrosshair::SMOOTH_TIME_DN;
    // Precision is lost at one rate and regained at another, which crosshair ammunition sets
    // itself.
    const float smooth = currPrecision <= targPrecision ? WeaponCrosshair::SMOOTH_TIME_UP : focusTime;
    currPrecision = SmoothDamp(currPrecision, targPrecision, veloPrecision, smooth, Time::Delta());
  }

protected:
  void OnStartAimWeapon() override {
    if (UsesCrosshair()) WeaponCrosshair::Create(currentAmmo->crosshair);
  }
  void OnStopAimWeapon() override { WeaponCrosshair::Destroy(); }

  void OnAfterShoot() override {
    if (currentAmmo) currPrecision = Clamp01(currPrecision + currentAmmo->recoil);
    // Stops the smoothing from carrying on with its speed from before the kick.
    veloPrecision = 0;
  }

private:
  bool UsesCrosshair() const { return currentAmmo && currentAmmo->aimingMode == Ammo::AimType::Crosshair; }

  float ShareOfRunSpeed() const {
    if (!character || character->characterLocomotion.runSpeed <= 0) return 0;
    const Character::State& state = character->characterState;
    // Speeds of 3 forwards and 4 upwards make 5; with a run speed of 10 that is 0.5.
    return Length(state.forwardSpeed + kUp * state.verticalSpeed) / character->characterLocomotion.runSpeed;
  }

  float currPrecision = 0;  // 0 is steady.
  float veloPrecision = 0;
};
QUORVEL_REGISTER(PlayerShooter);

}  // namespace quorvel::shooter
