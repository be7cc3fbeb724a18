// What a shooter does over time: drawing, holstering and reloading. These routines may outlive the shooter.

#include "characters/animation/character_animator.h"
#include "characters/animation/character_state.h"
#include "characters/character/character.h"
#include "engine/animation/animation_clip.h"
#include "shooting/aiming/character_aim_ik.h"
#include "shooting/aiming/weapon_muzzle.h"
#include "shooting/shooter/character_shooter.h"

namespace quorvel::shooter {
namespace {

/// Sets a flag for as long as it lives, so that a routine that is stopped halfway leaves none behind.
class FlagScope {
public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  // A copy that died early would clear the flag while the routine still runs.
  FlagScope(const FlagScope&) = delete;
  ~FlagScope() { flag_ = false; }

private:
  bool& flag_;
};

// Half the length of the change, since drawing and holstering wait this long twice, on either side
// of their event. A clip of 1.2 s gives 0.6; a missing clip gives 0.1.
float FadeFor(Handle<AnimationClip> clip) {
  return std::max(CharacterShooter::TRANSITION, clip ? clip->length : 0) / 2;
}

}  // namespace

// The fade is worked out even without an animator, which keeps the timing the same. A pose without
// a state changes nothing and gives TRANSITION.
float CharacterShooter::ChangeState(const Weapon::State& pose, int layer) {
  if (!pose.state) return TRANSITION;
  const float fade = FadeFor(pose.state->enterClip);
  if (animator) animator->SetState(pose.state, pose.mask, 1, fade, 1, layer);
  return fade;
}

float CharacterShooter::ResetState(Handle<CharacterState> state, int layer) {
  if (!state) return TRANSITION;
  const float fade = FadeFor(state->exitClip);
  if (animator) animator->ResetState(fade, layer);
  return fade;
}

Routine CharacterShooter::ChangeWeapon(Handle<Weapon> weapon, Handle<Ammo> ammo) {
  const Handle<CharacterShooter> self = this;
  RequireAimIK();
  if (AreHandsBusy() || !IsInControl()) co_return;

  // Spans both routines, whereas isHolstering and isDrawing cover one each.
  if (character) character->characterLocomotion.isBusy = true;
  if (isAiming) StopAiming();
  StopCharge();
  co_yield UnequipWeapon();
  // Asked again after the wait, as the shooter may have been destroyed in the meantime.
  if (self) co_yield EquipWeapon(weapon, ammo);
  if (character) character->characterLocomotion.isBusy = false;
}

Routine CharacterShooter::UnequipWeapon() {
  const Handle<CharacterShooter> self = this;
  OnBeforeUnequipWeapon();
  // Stays 0 with empty hands, without an aiming state or without an exit clip; the event and the
  // hooks still follow.
  float wait = 0;
  if (currentWeapon) {
    const Handle<CharacterState> held = animator ? animator->GetState(Weapon::STATE_LAYER_IDLE) : nullptr;
    if (currentWeapon->aiming.state && held && held->exitClip) {
      wait = ResetState(held, Weapon::STATE_LAYER_IDLE);
    } else {
      ResetState(currentWeapon->ease.state, Weapon::STATE_LAYER_IDLE);
    }
    PlayAudio(currentWeapon->audioHolster);
    if (aimIK) aimIK->SetWeapon(nullptr);
  }

  const FlagScope holstering(isHolstering);
  co_yield Seconds(wait);
  if (!self) co_return;
  eventUnequipWeapon.Raise(currentWeapon);
  Destroy(modelWeapon);
  if (currentAmmo) currentAmmo->RemoveAmmoPrefab(*this);
  OnAfterUnequipWeapon();

  co_yield Seconds(wait);
  // Cleared last, because the event and RemoveAmmoPrefab above still need what was held.
  currentWeapon = nullptr;
  currentAmmo = nullptr;
}

Routine CharacterShooter::EquipWeapon(Handle<Weapon> weapon, Handle<Ammo> ammo) {
  if (!weapon) co_return;
  const Handle<CharacterShooter> self = this;
  currentWeapon = weapon;
  // Has to come before isDrawing is set, as ChangeAmmo does nothing while the hands are busy.
  ChangeAmmo(ammo ? ammo : weapon->defaultAmmo);
  OnBeforeEquipWeapon();

  const float fade = ChangeState(weapon->ease, Weapon::STATE_LAYER_IDLE);
  // Without an enter clip there is nothing to wait for, although the fade itself takes time.
  const float wait = weapon->ease.state && weapon->ease.state->enterClip ? fade : 0;
  PlayAudio(weapon->audioDraw);
  if (aimIK) aimIK->SetWeapon(weapon);

  const FlagScope drawing(isDrawing);
  co_yield Seconds(wait);
  if (!self) co_return;
  eventEquipWeapon.Raise(weapon);
  modelWeapon = weapon->EquipWeapon(transform(), animator);
  muzzle = modelWeapon ? modelWeapon->GetComponentInChildren<WeaponMuzzle>(Inactive::Include) : nullptr;
  if (muzzle) muzzle->Setup(*this);
  // An empty clip shows no model; Ammo::Reload attaches one later.
  if (currentAmmo && GetAmmoInClip(currentAmmo->ammoID) >= 1) currentAmmo->AddAmmoPrefab(*this);
  OnAfterEquipWeapon();
  co_yield Seconds(wait);
}

void CharacterShooter::ChangeAmmo(Handle<Ammo> ammo) {
  RequireAimIK();
  if (AreHandsBusy()) return;
  StopCharge();
  currentAmmo = ammo;
  eventChangeAmmo.Raise(ammo);
}

Routine CharacterShooter::Reload() {
  if (!CanUseWeapon()) co_return;
  const Handle<CharacterShooter> self = this;
  // Kept, so that the counts change for the ammunition the reload began with.
  const Handle<Ammo> ammo = currentAmmo;
  if (GetAmmoInStorage(ammo->ammoID) < 1 || GetAmmoInClip(ammo->ammoID) >= ammo->clipSize) co_return;

  OnBeforeReload();
  RequireAimIK();
  {
    // The inner block ends the flag before OnAfterReload, which thus finds the reload over. A
    // routine stopped during the wait changes no counts.
    const FlagScope reloading(isReloading);
    StopCharge();
    co_yield ammo->Reload(self);
  }
  if (!self) co_return;
  ammoData.Reload(ammo->ammoID, ammo->clipSize, ammo->infiniteAmmo);
  OnAfterReload();
}

}  // namespace quorvel::shooter
