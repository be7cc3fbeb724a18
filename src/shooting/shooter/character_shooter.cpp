/*
 * Drives the use of a weapon: it aims, fires, charges, and answers questions about ammunition and
 * accuracy. The aim is computed by an `AimingBase` strategy, which is held from `StartAiming` to
 * `StopAiming` and updated each frame, while the shot itself is left to the current ammunition.
 * Both paths share the state of the aim and of the charge, so starting or stopping an aim ends a
 * charge first.
 */
#include "shooting/shooter/character_shooter.h"

#include "characters/animation/character_animator.h"
#include "characters/character/character.h"
#include "core/services/audio_manager.h"
#include "core/services/database_general.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "shooting/aiming/character_aim_ik.h"
#include "shooting/aiming/weapon_muzzle.h"

namespace quorvel::shooter {

void CharacterShooter::Describe(TypeBuilder<CharacterShooter>& type) {
  type.Field("eventEquipWeapon", &CharacterShooter::eventEquipWeapon);
  type.Field("eventUnequipWeapon", &CharacterShooter::eventUnequipWeapon);
  type.Field("eventChangeAmmo", &CharacterShooter::eventChangeAmmo);
  type.Field("eventOnAim", &CharacterShooter::eventOnAim);
  type.Field("eventReload", &CharacterShooter::eventReload);
  type.Field("eventShoot", &CharacterShooter::eventShoot);
  type.Field("eventChargedShotStart", &CharacterShooter::eventChargedShotStart);
  type.Field("eventChargedShotStop", &CharacterShooter::eventChargedShotStop);

  type.Reading("currentWeapon", &CharacterShooter::currentWeapon);
  type.Reading("currentAmmo", &CharacterShooter::currentAmmo);
  type.Reading("isAiming", &CharacterShooter::isAiming);
  type.Reading("isChargingShot", &CharacterShooter::isChargingShot);
  type.Reading("isReloading", &CharacterShooter::isReloading);
  type.Reading("isDrawing", &CharacterShooter::isDrawing);
  type.Reading("isHolstering", &CharacterShooter::isHolstering);
  type.Reading("inClip", [](const CharacterShooter& self) {
    return self.currentAmmo ? self.GetAmmoInClip(self.currentAmmo->ammoID) : 0;
  });
  type.Reading("inStorage", [](const CharacterShooter& self) {
    return self.currentAmmo ? self.GetAmmoInStorage(self.currentAmmo->ammoID) : 0;
  });
}
QUORVEL_REGISTER(CharacterShooter);

// A trigger that starts before this component does may already draw a weapon.
void CharacterShooter::Awake() {
  GlobalID::Awake();
  LinkCharacter();
}

void CharacterShooter::Start() {
  // Looked up again, for components added since `Awake`.
  LinkCharacter();
  RegisterForSaving();
}

void CharacterShooter::LinkCharacter() {
  character = GetComponent<Character>();
  if (character) animator = GetComponent<CharacterAnimator>();
}

void CharacterShooter::Update() {
  if (aiming) aiming->Update();
}

bool CharacterShooter::IsInControl() const {
  // A shooter without a `Character` has nothing that could take control away.
  return !character || (character->IsControllable() && !character->characterLocomotion.isBusy);
}

// Adds the IK on first need, beside the model's animator, and keeps it. False means that there is
// no animated model, so `aimIK` may still be null after the call.
bool CharacterShooter::RequireAimIK() {
  if (!animator || !animator->animator) return false;
  if (!aimIK) {
    aimIK = animator->animator->gameObject().AddComponent<CharacterAimIK>();
    aimIK->Setup(*this);
  }
  return true;
}

void CharacterShooter::StartAiming(std::shared_ptr<AimingBase> strategy) {
  // `IsLoadedOut` is required since `currentWeapon` is read below. A refusal leaves the present
  // aim as it is.
  if (!IsLoadedOut() || !IsInControl() || isDrawing || isHolstering) return;
  RequireAimIK();
  StopCharge();
  isAiming = true;
  aiming = std::move(strategy);
  ChangeState(currentWeapon->aiming, Weapon::STATE_LAYER_AIM);
  if (aimIK) aimIK->SetState(currentWeapon->aiming);
  eventOnAim.Raise(true);
  if (isAiming) OnStartAimWeapon();  // Unless a listener has stopped it again.
}

void CharacterShooter::StopAiming() {
  if (!IsLoadedOut()) return;
  RequireAimIK();
  StopCharge();  // First, since it takes aim once more and so turns the character.
  if (aiming) aiming->Stop();
  // Cleared before the event, so that listeners find a shooter that no longer aims.
  isAiming = false;
  aiming = nullptr;
  if (animator) ResetState(animator->GetState(Weapon::STATE_LAYER_AIM), Weapon::STATE_LAYER_AIM);
  if (aimIK) aimIK->SetState(currentWeapon->ease);
  eventOnAim.Raise(false);
  OnStopAimWeapon();
}

void CharacterShooter::SetPitch(float angle) {
  if (currentWeapon && RequireAimIK()) aimIK->SetAimAngle(angle);
}

void CharacterShooter::Shoot() {
  // A plain shot is refused while another is charging.
  if (!CanUseWeapon() || isChargingShot) return;
  OnBeforeShoot();
  RequireAimIK();
  // `OnAfterShoot` runs only for a shot that was made, though `OnBeforeShoot` has run either way.
  if (currentAmmo->Shoot(*this, GetShootDeviation(), ShotType::Normal)) OnAfterShoot();
}

void CharacterShooter::StartChargedShot() {
  if (!CanUseWeapon()) return;
  RequireAimIK();
  currentAmmo->StartChargedShot(*this);
}

void CharacterShooter::ExecuteChargedShot() {
  if (!CanUseWeapon()) return;
  OnBeforeExecuteChargedShot();
  OnBeforeShoot();
  RequireAimIK();
  if (!currentAmmo->ExecuteChargedShot(*this, GetShootDeviation())) return;
  OnAfterExecuteChargedShot();
  OnAfterShoot();
}

void CharacterShooter::StopCharge() {
  if (currentAmmo) currentAmmo->StopCharge(*this);
}

float CharacterShooter::GetCharge() const {
  if (!IsLoadedOut() || !isChargingShot) return 0;
  const float chargeTime = currentAmmo->chargeTime.GetValue(gameObject());
  // With a charge time of 2 s, half a second gives 0.25. It is not capped here: 3 s give 1.5. A
  // time of 0 or less counts as fully charged and avoids the division.
  return chargeTime > 0 ? (Time::Now() - chargeShotStartTime) / chargeTime : 1;
}

float CharacterShooter::GetShootDeviation() const {
  // Standing still gives 0, moving on the ground 0.5 and moving in the air 1. The speed is tested
  // first, so someone in the air at 0.1 or slower also gets 0.
  if (!character || Length(character->characterState.forwardSpeed) <= 0.1f) return 0;
  return character->IsGrounded() ? 0.5f : 1;
}

std::optional<ShootData> CharacterShooter::GetShootData() {
  // Its points may be a frame older than the picture, or not there yet when aiming began in this frame.
  if (!aiming || !aiming->Update()) return std::nullopt;
  return ShootData{aiming->pointShootingRaycast, aiming->pointShootingWeapon, aiming->GetAimingPosition()};
}

// Without a muzzle, the shooter's own transform stands in for it.
Transform& CharacterShooter::ShotOrigin() const { return muzzle ? muzzle->transform() : transform(); }

int CharacterShooter::GetAmmoInClip(const std::string& ammoID) const {
  const CharacterAmmoData::Data* data = ammoData.Records().Find(ammoID);
  return data ? data->inClip : 0;
}

int CharacterShooter::GetAmmoInStorage(const std::string& ammoID) const {
  const CharacterAmmoData::Data* data = ammoData.Records().Find(ammoID);
  // An ID without a record gives 0, even when the ammunition is infinite.
  if (!data) return 0;
  // The infinite reserve is the largest int, so adding to the result would overflow.
  return currentAmmo && currentAmmo->infiniteAmmo ? std::numeric_limits<int>::max() : data->inStorage;
}

void CharacterShooter::PlayAudio(Handle<AudioClip> clip) const {
  if (!clip) return;
  // Drawn for each call, so a repeated clip varies in pitch.
  const float pitch = Random().Range(MIN_RAND_PITCH, MAX_RAND_PITCH);
  AudioManager::Instance()->PlaySound3D(clip, 0, ShotOrigin().Position(), 1, pitch, 1,
                                        DatabaseGeneral::Load()->soundAudioMixer);
}

}  // namespace quorvel::shooter
