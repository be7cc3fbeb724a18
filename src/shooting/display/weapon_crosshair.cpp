/*
 * Puts one crosshair on the screen and feeds the player's shooting deviation to its animator in
 * each frame. `Create` copies a template and calls `Setup`, which finds the player's shooter and
 * takes the place of the crosshair recorded in `CURRENT`.
 */
#include "shooting/display/weapon_crosshair.h"

#include "core/services/hooks.h"
#include "engine/animation/animator.h"
#include "engine/content/resources.h"
#include "engine/scene/instantiate.h"
#include "shooting/shooter/character_shooter.h"

namespace quorvel::shooter {
namespace {

constexpr ParameterId ANIM_PRECISION("Precision");

}  // namespace

QUORVEL_REGISTER(WeaponCrosshair);

void WeaponCrosshair::Create(Handle<GameObject> prefab) {
  if (!prefab) prefab = Resources::Load<GameObject>(DEFAULT_PATH);
  const Handle<GameObject> copy = prefab ? Instantiate(*prefab) : nullptr;
  if (copy) copy->GetOrAddComponent<WeaponCrosshair>()->Setup();
}

void WeaponCrosshair::Destroy() {
  if (*CURRENT) quorvel::Destroy((*CURRENT)->gameObject());
}

void WeaponCrosshair::Setup() {
  shooter = HookPlayer::Get<CharacterShooter>();
  // Not when it is already the current one, or a second `Setup` would destroy its own object.
  if (CURRENT->Get() != this) Destroy();
  *CURRENT = this;
}

void WeaponCrosshair::Awake() { animator = GetComponent<Animator>(); }

void WeaponCrosshair::Update() {
  if (shooter && animator) animator->SetFloat(ANIM_PRECISION, shooter->GetShootDeviation());
}

}  // namespace quorvel::shooter
