#pragma once

#include "core/variables/properties.h"
#include "shooting/shots/trajectory.h"
#include "shooting/weapons/weapon.h"

namespace quorvel {
class AnimationClip;
class CharacterAttachments;
class IActionsList;
}  // namespace quorvel

namespace quorvel::shooter {

class CharacterShooter;

/// A set of bits, like `Ammo::TriggerType`.
enum class ShotType { Normal = 1, Charge = 2, Any = 3 };

/// Whether a charge type or a filter lets a shot of that type through.
template <class Filter>
constexpr bool Allows(Filter filter, ShotType type) {
  return (static_cast<int>(filter) & static_cast<int>(type)) != 0;
}

/// One kind of ammunition: when it may be fired, and how it flies. It is shared, so all that changes is the shooter's.
class Ammo final : public Asset {
public:
  enum class AimType { None, Crosshair, Trajectory };
  enum class ShootType { Projectile, Raycast, RaycastAll, TrajectoryCast, SphereCast, SphereCastAll };
  enum class TriggerType { DisableCharge = 1, RequireCharge = 2, OptionalCharge = 3 };

  std::string ammoID;  ///< Its key in every shooter's table.
  LocString ammoName = "Ammo Name";
  LocString ammoDesc = "Ammo Description";

  NumberProperty fireRate = 5;  ///< Shots a second.
  bool infiniteAmmo = false;    ///< Reloading takes nothing from the reserve.
  int clipSize = 10;
  bool autoReload = true;    ///< Pulling the trigger on an empty clip reloads.
  float reloadDuration = 1;  ///< Seconds.

  AimType aimingMode = AimType::Crosshair;
  Trajectory trajectory;
  Handle<GameObject> crosshair;      ///< Without one, the default.
  float crosshairFocusTime = 0.25f;  ///< Seconds in which the player's precision settles.
  float projectileVelocity = 10;

  TriggerType chargeType = TriggerType::DisableCharge;
  float minChargeTime = 0.25f;    ///< Seconds; a shorter charge fires nothing.
  NumberProperty chargeTime = 1;  ///< Seconds to a full charge.
  VariableProperty chargeValue;   ///< Is given the charge, from 0 to 1, before a charged shot.

  ShootType shootType = ShootType::Raycast;
  float distance = 50;
  float radius = 0.5f;  ///< Of a sphere cast.
  LayerMask layerMask = kAllLayers;
  QueryTriggerInteraction triggersMask = QueryTriggerInteraction::Ignore;
  float pushForce = 0;  ///< The impulse on a struck body.
  ShootingTrail shootTrail;

  // Templates, whose copies come from the pool.
  Handle<GameObject> prefabProjectile;
  Handle<GameObject> prefabImpactEffect;
  Handle<GameObject> prefabMuzzleFlash;

  float recoil = 0.2f;  ///< Added to the player's deviation by each shot.
  float delay = 0;      ///< Seconds from pulling the trigger until the shot leaves.
  // The standard deviation for each metre, at a deviation of 0 and of 1.
  NumberProperty minSpread = 0.01f;
  NumberProperty maxSpread = 0.15f;

  Handle<GameObject> prefabAmmo;  ///< Shown on the character while the clip holds a round.
  Weapon::AttachmentBone prefabAmmoBone = Weapon::AttachmentBone::RightHand;
  Vector3 prefabAmmoPosition;
  Vector3 prefabAmmoRotation;

  Handle<AudioClip> audioShoot;
  Handle<AudioClip> audioEmpty;
  Handle<AudioClip> audioReload;
  Handle<AnimationClip> animationShoot;
  Handle<AvatarMask> maskShoot;
  Handle<AnimationClip> animationReload;  ///< Stretched over `reloadDuration`.
  Handle<AvatarMask> maskReload;

  Handle<IActionsList> actionsOnStartCharge;
  Handle<IActionsList> actionsOnEndCharge;
  /// For a cast it runs at each hit, invoked by what was struck; for a projectile at the muzzle, by the shooter.
  Handle<IActionsList> actionsOnShoot;

  static void Describe(TypeBuilder<Ammo>& type);

  /// True when a shot left.
  bool Shoot(CharacterShooter& shooter, float deviation, ShotType shotType);
  bool StartChargedShot(CharacterShooter& shooter);
  /// True when the charge was long enough and the clip held a round.
  bool ExecuteChargedShot(CharacterShooter& shooter, float deviation);
  void StopCharge(CharacterShooter& shooter);
  /// What a reload shows and sounds like; the shooter moves the rounds afterwards.
  Routine Reload(Handle<CharacterShooter> shooter);

  void AddAmmoPrefab(CharacterShooter& shooter) const;
  /// Destroys whatever hangs on that bone.
  void RemoveAmmoPrefab(CharacterShooter& shooter) const;

private:
  bool ShootingRequirements(CharacterShooter& shooter) const;
  /// An empty clip starts the automatic reload, or clicks.
  bool ClipRequirements(CharacterShooter& shooter, bool subtract) const;
  bool IsChargeable() const { return chargeType != TriggerType::DisableCharge; }
  void ShootGeneric(CharacterShooter& shooter, float deviation, ShotType shotType);
  Handle<CharacterAttachments> GetCharacterAttachments(CharacterShooter& shooter) const;
};

}  // namespace quorvel::shooter
