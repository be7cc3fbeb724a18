/*
 * Decides whether ammunition may be fired and carries out shots, charges and reloads for the
 * shooter passed in, which keeps the counts and the state of the charge. Shoot makes its tests,
 * takes a round and goes through ShootGeneric to Fire. A charged shot runs from StartChargedShot
 * to ExecuteChargedShot, which calls Shoot if the charge was held long enough, and then
 * StopCharge. Reload plays and waits, and attaches the ammunition's model halfway.
 */
#include "shooting/weapons/ammo.h"

#include "characters/animation/character_animator.h"
#include "characters/rig/character_attachments.h"
#include "core/actions/list_copies.h"
#include "core/services/pool_manager.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/avatar_mask.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/instantiate.h"
#include "shooting/aiming/character_aim_ik.h"
#include "shooting/aiming/weapon_muzzle.h"
#include "shooting/display/shot_lines.h"
#include "shooting/shooter/character_shooter.h"
#include "shooting/shots/shot.h"

namespace quorvel::shooter {
namespace {

constexpr float kShootFadeIn = 0.05f;
constexpr float kGestureFade = 0.2f;

/// At the weapon, with its up axis along the aim.
void RunChargeActions(Handle<IActionsList> list, CharacterShooter& shooter) {
  if (!list) return;
  const Vector3 here = shooter.transform().Position();
  // Without aim data the actions run at the shooter and unturned, since the substitute target lies
  // straight up.
  const ShootData data = shooter.GetShootData().value_or(ShootData{here, here, here + kUp});
  RunCopy(list, shooter.gameObject(), data.originWeapon, FromToRotation(kUp, data.destination - data.originWeapon));
}

}  // namespace

void Ammo::Describe(TypeBuilder<Ammo>& type) {
  type.Field("ammoID", &Ammo::ammoID);
  type.Field("ammoName", &Ammo::ammoName);
  type.Field("ammoDesc", &Ammo::ammoDesc);
  type.Field("fireRate", &Ammo::fireRate);
  type.Field("infiniteAmmo", &Ammo::infiniteAmmo);
  type.Field("clipSize", &Ammo::clipSize);
  type.Field("autoReload", &Ammo::autoReload);
  type.Field("reloadDuration", &Ammo::reloadDuration);
  type.Field("aimingMode", &Ammo::aimingMode);
  type.Field("trajectory", &Ammo::trajectory);
  type.Field("crosshair", &Ammo::crosshair);
  type.Field("crosshairFocusTime", &Ammo::crosshairFocusTime);
  type.Field("projectileVelocity", &Ammo::projectileVelocity);
  type.Field("chargeType", &Ammo::chargeType);
  type.Field("minChargeTime", &Ammo::minChargeTime);
  type.Field("chargeTime", &Ammo::chargeTime);
  type.Field("chargeValue", &Ammo::chargeValue);
  type.Field("shootType", &Ammo::shootType);
  type.Field("distance", &Ammo::distance);
  type.Field("radius", &Ammo::radius);
  type.Field("layerMask", &Ammo::layerMask);
  type.Field("triggersMask", &Ammo::triggersMask);
  type.Field("pushForce", &Ammo::pushForce);
  type.Field("shootTrail", &Ammo::shootTrail);
  type.Field("prefabProjectile", &Ammo::prefabProjectile);
  type.Field("prefabImpactEffect", &Ammo::prefabImpactEffect);
  type.Field("prefabMuzzleFlash", &Ammo::prefabMuzzleFlash);
  type.Field("recoil", &Ammo::recoil);
  type.Field("delay", &Ammo::delay);
  type.Field("minSpread", &Ammo::minSpread);
  type.Field("maxSpread", &Ammo::maxSpread);
  type.Field("prefabAmmo", &Ammo::prefabAmmo);
  type.Field("prefabAmmoBone", &Ammo::prefabAmmoBone);
  type.Field("prefabAmmoPosition", &Ammo::prefabAmmoPosition);
  type.Field("prefabAmmoRotation", &Ammo::prefabAmmoRotation);
  type.Field("audioShoot", &Ammo::audioShoot);
  type.Field("audioEmpty", &Ammo::audioEmpty);
  type.Field("audioReload", &Ammo::audioReload);
  type.Field("animationShoot", &Ammo::animationShoot);
  type.Field("maskShoot", &Ammo::maskShoot);
  type.Field("animationReload", &Ammo::animationReload);
  type.Field("maskReload", &Ammo::maskReload);
  type.Field("actionsOnStartCharge", &Ammo::actionsOnStartCharge);
  type.Field("actionsOnEndCharge", &Ammo::actionsOnEndCharge);
  type.Field("actionsOnShoot", &Ammo::actionsOnShoot);
}
QUORVEL_REGISTER(Ammo);

bool Ammo::ShootingRequirements(CharacterShooter& shooter) const {
  return shooter.isAiming && shooter.IsLoadedOut() &&
         shooter.CanShootFireRate(ammoID, fireRate.GetValue(shooter.gameObject()));
}

// Has effects even when it says no: it asks for a reload or plays the empty sound. Callers
// therefore ask it after their other tests. With `subtract` it also takes the round, which a
// charged shot pays once, in Shoot.
bool Ammo::ClipRequirements(CharacterShooter& shooter, bool subtract) const {
  if (shooter.GetAmmoInClip(ammoID) >= 1) {
    if (subtract) shooter.AddAmmoToClip(ammoID, -1);
    return true;
  }
  if (autoReload && shooter.GetAmmoInStorage(ammoID) >= 1) {
    shooter.StartRoutine(shooter.Reload());
  } else {
    shooter.PlayAudio(audioEmpty);
  }
  return false;
}

bool Ammo::Shoot(CharacterShooter& shooter, float deviation, ShotType shotType) {
  // The clip comes last, because a round taken before another test refused the shot would be lost.
  if (!ShootingRequirements(shooter) || !Allows(chargeType, shotType) || !ClipRequirements(shooter, true)) return false;
  ShootGeneric(shooter, deviation, shotType);
  shooter.eventShoot.Raise(shooter.currentWeapon, this);
  // The count has already dropped, so the model goes with the last round; Reload attaches it
  // again.
  if (shooter.GetAmmoInClip(ammoID) <= 0) RemoveAmmoPrefab(shooter);
  return true;
}

void Ammo::ShootGeneric(CharacterShooter& shooter, float deviation, ShotType shotType) {
  // Written before Fire, so with a delay the fire rate counts from the trigger and not from when
  // the shot leaves.
  shooter.UpdateShootFireRate(ammoID);
  shooter.PlayAudio(audioShoot);
  if (animationShoot && shooter.animator) {
    shooter.animator->CrossFadeGesture(animationShoot, 1, maskShoot, kShootFadeIn, kGestureFade);
  }
  if (prefabMuzzleFlash && shooter.muzzle) {
    PoolManager::Instance()->Pick(prefabMuzzleFlash, shooter.muzzle->GetPosition(), shooter.muzzle->GetRotation());
  }
  Fire(*this, shooter, deviation, shotType);
}

bool Ammo::StartChargedShot(CharacterShooter& shooter) {
  // Requires a round but leaves it in the clip; Shoot takes it if the charge ends in a shot.
  if (!ShootingRequirements(shooter) || !IsChargeable() || !ClipRequirements(shooter, false)) return false;
  shooter.chargeShotStartTime = Time::Now();
  shooter.isChargingShot = true;
  RunChargeActions(actionsOnStartCharge, shooter);
  if (aimingMode == AimType::Trajectory) {
    // A line left from an earlier charge would stay in the scene once its handle is overwritten.
    if (shooter.trajectoryRenderer) Destroy(shooter.trajectoryRenderer->gameObject());
    shooter.trajectoryRenderer = TrajectoryRenderer::Create(TrajectoryOf(*this), shooter);
  }
  shooter.eventChargedShotStart.Raise(shooter.currentWeapon, this);
  return true;
}

bool Ammo::ExecuteChargedShot(CharacterShooter& shooter, float deviation) {
  // A refusal here leaves the charge running. Past this test it is brought to an end, whether or
  // not a shot goes off.
  if (!ShootingRequirements(shooter) || !shooter.isChargingShot || !IsChargeable()) return false;
  const float held = Time::Now() - shooter.chargeShotStartTime;
  // With a minimum of 0.5 s, a hold of 0.3 gives false before the clip is asked, so neither a
  // reload nor the empty sound follows.
  const bool isReady = held >= minChargeTime && ClipRequirements(shooter, false);
  if (isReady) {
    // Stored before Shoot, so that what the shot sets off can already read it.
    chargeValue.Set(Progress(held, chargeTime.GetValue(shooter.gameObject())), shooter.gameObject());
    Shoot(shooter, deviation, ShotType::Charge);
  }
  // Comes after Shoot, since Fire reads the charge from the shooter.
  StopCharge(shooter);
  return isReady;
}

void Ammo::StopCharge(CharacterShooter& shooter) {
  if (!shooter.isChargingShot || !IsChargeable()) return;
  // Cleared before the actions and the event, so that a further call from one of them returns at
  // the test above.
  shooter.isChargingShot = false;
  RunChargeActions(actionsOnEndCharge, shooter);
  if (shooter.trajectoryRenderer) Destroy(shooter.trajectoryRenderer->gameObject());
  shooter.eventChargedShotStop.Raise(shooter.currentWeapon, this);
}

// Relies on the caller having checked for a weapon, as CharacterShooter::Reload does through
// CanUseWeapon. That caller also changes the counts once this is over.
Routine Ammo::Reload(Handle<CharacterShooter> shooter) {
  if (shooter->animator && animationReload && reloadDuration > 0) {
    // Fits the clip to the wait: a length of 3 s and a duration of 2 play at 1.5. The test above
    // keeps 0 out of the division.
    const float speed = animationReload->length / reloadDuration;
    shooter->animator->CrossFadeGesture(animationReload, speed, maskReload, kGestureFade, kGestureFade);
  }
  if (shooter->aimIK) shooter->aimIK->SetStability(shooter->currentWeapon->aiming.stabilizeBody);
  shooter->PlayAudio(audioReload);
  co_yield Seconds(reloadDuration / 2);
  if (!shooter) co_return;

  AddAmmoPrefab(*shooter);
  if (shooter->aimIK) shooter->aimIK->SetStability(false);
  shooter->eventReload.Raise(shooter->currentWeapon, this);
  co_yield Seconds(reloadDuration / 2);
}

// Null without a prefab or an animator, in which case adding and removing do nothing.
Handle<CharacterAttachments> Ammo::GetCharacterAttachments(CharacterShooter& shooter) const {
  return prefabAmmo && shooter.animator ? shooter.animator->GetCharacterAttachments() : nullptr;
}

void Ammo::AddAmmoPrefab(CharacterShooter& shooter) const {
  const Handle<CharacterAttachments> attachments = GetCharacterAttachments(shooter);
  const Handle<GameObject> model = attachments ? Instantiate(*prefabAmmo, kZero, kIdentity) : nullptr;
  if (!model) return;
  model->transform().SetLocalScale(kOne);
  attachments->Attach(static_cast<HumanBodyBones>(prefabAmmoBone), model, prefabAmmoPosition, Euler(prefabAmmoRotation),
                      Space::Self);
}

void Ammo::RemoveAmmoPrefab(CharacterShooter& shooter) const {
  if (const auto attachments = GetCharacterAttachments(shooter)) {
    // No handle to the model is kept, so it is named by its bone, the one AddAmmoPrefab attaches
    // to.
    attachments->Remove(static_cast<HumanBodyBones>(prefabAmmoBone));
  }
}

}  // namespace quorvel::shooter
