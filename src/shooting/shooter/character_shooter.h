#pragma once

#include "core/save/saveable.h"
#include "engine/scene/scene_event.h"
#include "shooting/aiming/aiming.h"
#include "shooting/weapons/ammo.h"
#include "shooting/weapons/character_ammo_data.h"

namespace quorvel {
class Character;
}

namespace quorvel::shooter {

class CharacterAimIK;
class TrajectoryRenderer;
class WeaponMuzzle;

/// Lets a character, or any object as a turret, hold one weapon and fire it. Only its counts are saved. An operation
/// that is not possible now does nothing, without a word.
class CharacterShooter : public Saveable<CharacterAmmoData::Table> {
public:
  using ShotType = shooter::ShotType;
  using EventShooter = SceneEvent<Handle<Weapon>, Handle<Ammo>>;

  static constexpr float TRANSITION = 0.2f;  ///< Seconds, at the least, for a change of pose.
  static constexpr float MIN_RAND_PITCH = 0.9f;
  static constexpr float MAX_RAND_PITCH = 1.1f;

  Handle<Weapon> currentWeapon;
  Handle<Ammo> currentAmmo;

  SceneEvent<Handle<Weapon>> eventEquipWeapon;    ///< Halfway through a draw.
  SceneEvent<Handle<Weapon>> eventUnequipWeapon;  ///< Halfway through holstering, which precedes every draw.
  SceneEvent<Handle<Ammo>> eventChangeAmmo;
  SceneEvent<bool> eventOnAim;
  EventShooter eventReload;  ///< Halfway, before the counts change.
  EventShooter eventShoot;
  EventShooter eventChargedShotStart;
  EventShooter eventChargedShotStop;

  Handle<Character> character;
  Handle<CharacterAnimator> animator;
  Handle<CharacterAimIK> aimIK;
  CharacterAmmoData ammoData;  ///< Its listeners stay through a reset and a load.
  Handle<GameObject> modelWeapon;
  Handle<WeaponMuzzle> muzzle;
  Handle<TrajectoryRenderer> trajectoryRenderer;

  bool isAiming = false;
  bool isChargingShot = false;
  bool isReloading = false;
  bool isDrawing = false;
  bool isHolstering = false;
  std::shared_ptr<AimingBase> aiming;
  float chargeShotStartTime = 0;

  static void Describe(TypeBuilder<CharacterShooter>& type);

  /// Holsters what it holds, then draws `weapon`, if any. Without `ammo` it takes the weapon's default.
  Routine ChangeWeapon(Handle<Weapon> weapon, Handle<Ammo> ammo);
  void ChangeAmmo(Handle<Ammo> ammo);
  Routine Reload();

  /// A strategy in use is replaced without being stopped.
  void StartAiming(std::shared_ptr<AimingBase> strategy);
  void StopAiming();
  /// Degrees, positive downwards.
  void SetPitch(float angle);

  // Only a shooter that aims can fire.
  void Shoot();
  void StartChargedShot();
  void ExecuteChargedShot();
  /// 1 at a full charge, and more after that.
  float GetCharge() const;
  /// From 0, for the least spread, to 1.
  virtual float GetShootDeviation() const;
  /// Where it aims at this moment; nothing unless it aims with a muzzle.
  std::optional<ShootData> GetShootData();
  /// The muzzle, or without one its own transform.
  Transform& ShotOrigin() const;

  bool IsLoadedOut() const { return currentWeapon && currentAmmo; }
  int GetAmmoInClip(const std::string& ammoID) const;
  /// The largest integer for every known id while the current ammunition is infinite.
  int GetAmmoInStorage(const std::string& ammoID) const;
  void AddAmmoToStorage(const std::string& ammoID, int amount) { ammoData.AddStorage(ammoID, amount); }
  void SetAmmoToStorage(const std::string& ammoID, int amount) { ammoData.SetStorage(ammoID, amount); }
  void AddAmmoToClip(const std::string& ammoID, int amount) { ammoData.AddClip(ammoID, amount); }
  void SetAmmoToClip(const std::string& ammoID, int amount) { ammoData.SetClip(ammoID, amount); }
  bool CanShootFireRate(const std::string& ammoID, float fireRate) { return ammoData.CanShoot(ammoID, fireRate); }
  void UpdateShootFireRate(const std::string& ammoID) { ammoData.UpdateShotTime(ammoID); }

  void PlayAudio(Handle<AudioClip> clip) const;

  virtual std::string GetUniqueID() { return GetID(); }
  std::string GetUniqueName() override { return "shooter:" + GetUniqueID(); }
  CharacterAmmoData::Table GetSaveData() override { return ammoData.Records(); }
  void ResetData() override { ammoData.Replace({}); }
  void OnLoad(const CharacterAmmoData::Table& records) override { ammoData.Replace(records); }

  void Awake() override;
  void Start() override;
  void Update() override;

protected:
  virtual void OnBeforeEquipWeapon() {}
  virtual void OnAfterEquipWeapon() {}
  virtual void OnBeforeUnequipWeapon() {}
  virtual void OnAfterUnequipWeapon() {}
  virtual void OnStartAimWeapon() {}
  virtual void OnStopAimWeapon() {}
  virtual void OnBeforeShoot() {}
  virtual void OnAfterShoot() {}
  virtual void OnBeforeReload() {}
  virtual void OnAfterReload() {}
  virtual void OnBeforeExecuteChargedShot() {}
  virtual void OnAfterExecuteChargedShot() {}

  bool AreHandsBusy() const { return isReloading || isDrawing || isHolstering; }

private:
  void LinkCharacter();
  bool IsInControl() const;
  bool CanUseWeapon() const { return IsLoadedOut() && !AreHandsBusy() && IsInControl(); }
  bool RequireAimIK();
  void StopCharge();

  // Both give the seconds of the fade.
  float ChangeState(const Weapon::State& pose, int layer);
  float ResetState(Handle<CharacterState> state, int layer);

  Routine EquipWeapon(Handle<Weapon> weapon, Handle<Ammo> ammo);
  Routine UnequipWeapon();
};

}  // namespace quorvel::shooter
