/*
 * Passes the shooter's charge to the muzzle's animator once a frame, provided that `Setup` has
 * named a shooter and that the animator already had the parameter at `Start`.
 */
#include "shooting/aiming/weapon_muzzle.h"

#include "engine/animation/animator.h"
#include "shooting/shooter/character_shooter.h"

namespace quorvel::shooter {
namespace {

constexpr ParameterId ANIM_CHARGE("Charge");

}  // namespace

void WeaponMuzzle::Describe(TypeBuilder<WeaponMuzzle>& type) {
  type.Field("radius", &WeaponMuzzle::radius);
  type.Field("animator", &WeaponMuzzle::animator);
}
QUORVEL_REGISTER(WeaponMuzzle);

void WeaponMuzzle::Setup(CharacterShooter& holder) { shooter = holder; }

bool WeaponMuzzle::HasCharge() const { return animator && animator->HasParameter(ANIM_CHARGE); }

void WeaponMuzzle::Update() {
  // `useCharge` is settled once, so an animator first assigned after `Start` is not driven.
  if (useCharge && animator && shooter) animator->SetFloat(ANIM_CHARGE, shooter->GetCharge());
}

}  // namespace quorvel::shooter
