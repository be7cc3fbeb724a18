/*
 * Sets off triggers when something happens to a shooter, such as a shot, a reload, a change of
 * weapon or of aim. Each source subscribes to one event of its shooter in `Start`, and the event's
 * handler ends in `Callback`, which runs the trigger with the shooter's object as the invoker. A
 * shooter that does not exist at `Start` is not listened to later.
 */
#include "core/triggers/igniter.h"
#include "shooting/shooter/character_shooter.h"

namespace quorvel::shooter {

/// The base of the sources that listen to the shooter found at their start. That shooter is the invoker.
class IgniterShooterBase : public Igniter {
public:
  TargetGameObject shooter{GameObjectTarget::Player};

  static void Describe(TypeBuilder<IgniterShooterBase>& type) { type.Field("shooter", &IgniterShooterBase::shooter); }

protected:
  IgniterShooterBase() = default;

  Handle<CharacterShooter> GetShooter() const { return shooter.GetComponent<CharacterShooter>(gameObject()); }

  // Resolves the target afresh, so nothing is fired when it no longer leads to a shooter.
  void Callback() {
    if (const Handle<CharacterShooter> found = GetShooter()) ExecuteTrigger(found->gameObject());
  }
};
QUORVEL_REGISTER(IgniterShooterBase);

// Takes the event as a pointer to member, so one body serves all of the aliases below.
template <auto event>
class OnShooterEvent final : public IgniterShooterBase {
public:
  void Start() override {
    // The lambda takes no arguments, so nothing that the event carries reaches the trigger.
    if (const Handle<CharacterShooter> found = GetShooter()) ((*found).*event).Listen(*this, [this] { Callback(); });
  }
};

using IgniterOnShoot = OnShooterEvent<&CharacterShooter::eventShoot>;
using IgniterOnReload = OnShooterEvent<&CharacterShooter::eventReload>;
using IgniterOnChargedShotStart = OnShooterEvent<&CharacterShooter::eventChargedShotStart>;
using IgniterOnChargedShotStop = OnShooterEvent<&CharacterShooter::eventChargedShotStop>;
using IgniterOnDraw = OnShooterEvent<&CharacterShooter::eventEquipWeapon>;
using IgniterOnHolster = OnShooterEvent<&CharacterShooter::eventUnequipWeapon>;
QUORVEL_REGISTER(IgniterOnShoot);
QUORVEL_REGISTER(IgniterOnReload);
QUORVEL_REGISTER(IgniterOnChargedShotStart);
QUORVEL_REGISTER(IgniterOnChargedShotStop);
QUORVEL_REGISTER(IgniterOnDraw);
QUORVEL_REGISTER(IgniterOnHolster);

class IgniterOnAim final : public IgniterShooterBase {
public:
  enum class Aim { OnStartAiming, OnStopAiming };

  Aim aim = Aim::OnStartAiming;

  static void Describe(TypeBuilder<IgniterOnAim>& type) { type.Field("aim", &IgniterOnAim::aim); }

  void Start() override {
    if (const Handle<CharacterShooter> found = GetShooter()) found->eventOnAim.Listen(*this, &IgniterOnAim::OnAim);
  }

private:
  void OnAim(bool isAiming) {
    // True when both sides agree: a raise with false passes for `OnStopAiming`, where the right
    // side is false too.
    if (isAiming == (aim == Aim::OnStartAiming)) Callback();
  }
};
QUORVEL_REGISTER(IgniterOnAim);

}  // namespace quorvel::shooter
