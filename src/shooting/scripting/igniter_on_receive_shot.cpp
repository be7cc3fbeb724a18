/*
 * Runs a trigger on an object when a shot strikes it. `NotifyShot` hands the shot to each receiver
 * found on the struck object and below it, and each receiver checks its own filters before it
 * stores the shooter and fires. A tag, weapon or ammunition filter left unset lets any shot
 * through.
 */
#include "shooting/scripting/igniter_on_receive_shot.h"

#include "core/triggers/igniter.h"
#include "shooting/shooter/character_shooter.h"

namespace quorvel::shooter {

/// Fires, with the shooter as the invoker, for a shot that passes all of its filters.
class IgniterOnReceiveShot final : public Igniter {
public:
  ShotType filterByShotType = ShotType::Any;
  std::string filterByTag;  ///< The shooter's.
  // What the shooter holds when the shot arrives.
  Handle<Weapon> filterByWeapon;
  Handle<Ammo> filterByAmmo;
  VariableProperty storeShooter;

  static void Describe(TypeBuilder<IgniterOnReceiveShot>& type) {
    type.Field("filterByShotType", &IgniterOnReceiveShot::filterByShotType);
    type.Field("filterByTag", &IgniterOnReceiveShot::filterByTag);
    type.Field("filterByWeapon", &IgniterOnReceiveShot::filterByWeapon);
    type.Field("filterByAmmo", &IgniterOnReceiveShot::filterByAmmo);
    type.Field("storeShooter", &IgniterOnReceiveShot::storeShooter);
  }

  void OnRecevieShot(CharacterShooter& shooter, ShotType type) {
    if (!Allows(filterByShotType, type)) return;
    // An empty tag and "Untagged" both mean no filter, so the latter does not single out shooters
    // without a tag.
    if (!filterByTag.empty() && filterByTag != "Untagged" && shooter.gameObject().tag != filterByTag) return;
    if (filterByWeapon && filterByWeapon != shooter.currentWeapon) return;
    if (filterByAmmo && filterByAmmo != shooter.currentAmmo) return;
    // Before the trigger, so that what it runs can already read the shooter.
    storeShooter.Set(shooter.gameObject(), gameObject());
    ExecuteTrigger(shooter.gameObject());
  }
};
QUORVEL_REGISTER(IgniterOnReceiveShot);

void NotifyShot(GameObject& struck, CharacterShooter& shooter, ShotType type) {
  for (const auto& receiver : struck.GetComponentsInChildren<IgniterOnReceiveShot>()) {
    receiver->OnRecevieShot(shooter, type);
  }
}

}  // namespace quorvel::shooter
