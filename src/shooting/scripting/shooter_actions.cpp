/*
 * Scripted steps that make a shooter change its reserve, report shots, aim, draw, holster, reload
 * and fire. They share the target field of `ShooterAction`, which is resolved against the
 * context's target on each run, and change nothing when it yields no shooter. Steps that end at
 * once do their work in `InstantExecute` and return true; those that take time do it in `Execute`,
 * a routine that yields while the shooter is busy. Reloading and shooting have both ways and
 * choose by their settings.
 */
#include "core/actions/action.h"
#include "core/services/coroutines_manager.h"
#include "engine/base/log.h"
#include "shooting/scripting/igniter_on_receive_shot.h"
#include "shooting/shooter/character_shooter.h"

namespace quorvel::shooter {

/// The base of the actions that work on a shooter.
class ShooterAction : public IAction {
public:
  TargetGameObject shooter{GameObjectTarget::Player};

  static void Describe(TypeBuilder<ShooterAction>& type) { type.Field("shooter", &ShooterAction::shooter); }

protected:
  ShooterAction() = default;

  static void ReportNoShooter() { LogError("Target Game Object does not have a CharacterShooter component"); }

  // Looked up on each run and not kept, so the target may change between runs. It stays silent
  // when there is none.
  Handle<CharacterShooter> FindShooter(const ActionContext& context) const {
    return shooter.GetComponent<CharacterShooter>(context.target);
  }

  /// The same, with an error line when there is none.
  Handle<CharacterShooter> RequireShooter(const ActionContext& context) const {
    const Handle<CharacterShooter> found = FindShooter(context);
    if (!found) ReportNoShooter();
    return found;
  }
};
QUORVEL_REGISTER(ShooterAction);

/// Changes the reserve.
class ActionAmmo final : public ShooterAction {
public:
  enum class Operation { Add, Set };

  Handle<Ammo> ammo;
  Operation operation = Operation::Add;
  NumberProperty amount = 10;

  static void Describe(TypeBuilder<ActionAmmo>& type) {
    type.Field("ammo", &ActionAmmo::ammo);
    type.Field("operation", &ActionAmmo::operation);
    type.Field("amount", &ActionAmmo::amount);
  }

  bool InstantExecute(const ActionContext& context) override {
    // Without ammunition to name, the shooter is not even looked up, so no error line appears.
    if (const Handle<CharacterShooter> found = ammo ? RequireShooter(context) : nullptr) {
      const int rounds = amount.GetInt(context.target);
      if (operation == Operation::Add) found->AddAmmoToStorage(ammo->ammoID, rounds);
      if (operation == Operation::Set) found->SetAmmoToStorage(ammo->ammoID, rounds);
    }
    return true;
  }
};
QUORVEL_REGISTER(ActionAmmo);

/// Tells receivers that they were shot, as a projectile must do for itself. An area tells once for each collider.
class ActionNotifyShot final : public ShooterAction {
public:
  enum class TargetType { AreaOfEffect, Target };

  TargetType targetType = TargetType::Target;
  TargetGameObject target;
  TargetPosition position{PositionTarget::Invoker};
  NumberProperty radius = 5;
  ShotType shotType = ShotType::Normal;

  // Replaces the base's default, the player, so that the shot is credited to the invoker.
  ActionNotifyShot() { shooter.target = GameObjectTarget::Invoker; }

  static void Describe(TypeBuilder<ActionNotifyShot>& type) {
    type.Field("targetType", &ActionNotifyShot::targetType);
    type.Field("target", &ActionNotifyShot::target);
    type.Field("position", &ActionNotifyShot::position);
    type.Field("radius", &ActionNotifyShot::radius);
    type.Field("shotType", &ActionNotifyShot::shotType);
  }

  bool InstantExecute(const ActionContext& context) override {
    const Handle<CharacterShooter> found = FindShooter(context);
    if (!found) return true;
    if (targetType == TargetType::AreaOfEffect) {
      const Vector3 center = position.GetPosition(context.target);
      const QueryFilter everything{kAllLayers, QueryTriggerInteraction::Collide};
      // `NotifyShot` also searches descendants, so a receiver below two struck colliders, one on
      // its parent and one on its own object, is told twice.
      for (const auto& collider : Physics::OverlapSphere(center, radius.GetValue(context.target), everything)) {
        NotifyShot(collider->gameObject(), *found, shotType);
      }
    } else if (const Handle<GameObject> struck = target.GetGameObject(context.target)) {
      NotifyShot(*struck, *found, shotType);
    }
    return true;
  }
};
QUORVEL_REGISTER(ActionNotifyShot);

class ActionWeaponAim final : public ShooterAction {
public:
  enum class AimDirection {
    StopAiming,
    AimCameraDirection,
    AimAtTarget,
    AimAtPosition,
    AimMuzzleForward,
    AimTopDownPlane,
    AimTopDownFloor,
    AimSideScroll
  };

  AimDirection aim = AimDirection::StopAiming;
  TargetGameObject target;  ///< Its invoker is the shooter, not this action's.
  // Read only for `AimSideScroll`.
  AimingSideScrollPlane::Coordinates axis = AimingSideScrollPlane::Coordinates::XY;

  static void Describe(TypeBuilder<ActionWeaponAim>& type) {
    type.Field("aim", &ActionWeaponAim::aim);
    type.Field("target", &ActionWeaponAim::target);
    type.Field("axis", &ActionWeaponAim::axis);
  }

  bool InstantExecute(const ActionContext& context) override {
    if (const Handle<CharacterShooter> found = RequireShooter(context)) {
      // A strategy is made for each run. If `StartAiming` refuses it, the pointer is simply
      // dropped and the shooter's present aim goes on.
      const std::shared_ptr<AimingBase> strategy = CreateStrategy(*found);
      // No strategy means stop: `CreateStrategy` gives null for `StopAiming`.
      strategy ? found->StartAiming(strategy) : found->StopAiming();
    }
    return true;
  }

private:
  std::shared_ptr<AimingBase> CreateStrategy(CharacterShooter& who) const {
    switch (aim) {
      case AimDirection::StopAiming: break;
      case AimDirection::AimCameraDirection: return std::make_shared<AimingCameraDirection>(who);
      case AimDirection::AimAtTarget: return std::make_shared<AimingAtTarget>(who, target);
      case AimDirection::AimAtPosition: return std::make_shared<AimingAtPosition>(who, target);
      case AimDirection::AimMuzzleForward: return std::make_shared<AimingMuzzleForward>(who);
      case AimDirection::AimTopDownPlane: return std::make_shared<AimingGroundPlane>(who);
      case AimDirection::AimTopDownFloor: return std::make_shared<AimingGroundFloor>(who);
      case AimDirection::AimSideScroll: return std::make_shared<AimingSideScrollPlane>(who, axis);
    }
    return nullptr;
  }
};
QUORVEL_REGISTER(ActionWeaponAim);

class ActionWeaponDraw final : public ShooterAction {
public:
  // Left empty, it asks for a change to no weapon, as `ActionWeaponHolster` does.
  Handle<Weapon> weapon;
  Handle<Ammo> ammo;  ///< Without one, the weapon's default.

  static void Describe(TypeBuilder<ActionWeaponDraw>& type) {
    type.Field("weapon", &ActionWeaponDraw::weapon);
    type.Field("ammo", &ActionWeaponDraw::ammo);
  }

  Routine Execute(ActionContext context) override {
    // The yield hands over to the shooter's own routine, so this action lasts as long as the
    // change does.
    if (const Handle<CharacterShooter> found = FindShooter(context)) co_yield found->ChangeWeapon(weapon, ammo);
    co_yield 0;
  }
};
QUORVEL_REGISTER(ActionWeaponDraw);

class ActionWeaponHolster final : public ShooterAction {
public:
  Routine Execute(ActionContext context) override {
    if (const Handle<CharacterShooter> found = FindShooter(context)) co_yield found->ChangeWeapon(nullptr, nullptr);
    co_yield 0;
  }
};
QUORVEL_REGISTER(ActionWeaponHolster);

class ActionWeaponReload final : public ShooterAction {
public:
  bool waitTillComplete = false;

  static void Describe(TypeBuilder<ActionWeaponReload>& type) {
    type.Field("waitTillComplete", &ActionWeaponReload::waitTillComplete);
  }

  bool InstantExecute(const ActionContext& context) override {
    // False leaves the reload to `Execute`, which waits for it.
    if (waitTillComplete) return false;
    // The routine runs on the coroutine host, so the reload goes on after this action has
    // returned.
    if (const Handle<CharacterShooter> found = FindShooter(context)) CoroutinesManager::Host(found->Reload());
    return true;
  }

  Routine Execute(ActionContext context) override {
    if (const Handle<CharacterShooter> found = FindShooter(context)) co_yield found->Reload();
    co_yield 0;
  }
};
QUORVEL_REGISTER(ActionWeaponReload);

class ActionWeaponShoot final : public ShooterAction {
public:
  enum class Mode { Single, Burst };

  Mode mode = Mode::Single;
  NumberProperty burstAmount = 5;  ///< Pulls of the trigger: no more than the clip holds, but at least one.

  static void Describe(TypeBuilder<ActionWeaponShoot>& type) {
    type.Field("mode", &ActionWeaponShoot::mode);
    type.Field("burstAmount", &ActionWeaponShoot::burstAmount);
  }

  bool InstantExecute(const ActionContext& context) override {
    // A burst can span frames, so it is left to `Execute`.
    if (mode == Mode::Burst) return false;
    if (const Handle<CharacterShooter> found = RequireShooter(context)) found->Shoot();
    return true;
  }

  Routine Execute(ActionContext context) override {
    const Handle<CharacterShooter> found = FindShooter(context);
    // An unarmed shooter ends here too, with the same error line, since `currentAmmo` is read
    // next.
    if (!found || !found->IsLoadedOut()) {
      ReportNoShooter();
      co_return;
    }
    // Copied along with the rate, so both stay fixed for the whole burst, even if the ammunition
    // changes while the routine waits.
    const std::string id = found->currentAmmo->ammoID;
    const float rate = found->currentAmmo->fireRate.GetValue(context.target);
    // With 3 rounds in the clip and a burst of 5, min gives 3 pulls. An empty clip gives 0, which
    // max raises to 1, so that `Shoot` still gets called once; an amount below 1 ends as 1 too.
    int pulls = std::max(std::min(found->GetAmmoInClip(id), burstAmount.GetInt(context.target)), 1);
    // `found` is tested again on each pass, as the shooter may be destroyed while the routine
    // waits.
    while (pulls > 0 && found) {
      if (found->CanShootFireRate(id, rate)) {
        found->Shoot();
        // Counted even when `Shoot` returns without firing, so a shooter that is not in control
        // uses up its burst instead of stalling it.
        --pulls;
      } else {
        // Waits only while the fire rate forbids a shot. Without the yield, this loop would never
        // let time pass and would hang the frame.
        co_yield kNextFrame;
      }
    }
    co_yield 0;
  }
};
QUORVEL_REGISTER(ActionWeaponShoot);

// The method is a template argument, so each alias below becomes a type of its own, with the
// shooter field inherited, and can be registered separately.
template <void (CharacterShooter::*operation)()>
class ShooterOperation final : public ShooterAction {
public:
  bool InstantExecute(const ActionContext& context) override {
    if (const Handle<CharacterShooter> found = RequireShooter(context)) ((*found).*operation)();
    return true;
  }
};

using ActionWeaponStartChargedShot = ShooterOperation<&CharacterShooter::StartChargedShot>;
using ActionWeaponChargedShotExecute = ShooterOperation<&CharacterShooter::ExecuteChargedShot>;
QUORVEL_REGISTER(ActionWeaponStartChargedShot);
QUORVEL_REGISTER(ActionWeaponChargedShotExecute);

}  // namespace quorvel::shooter
