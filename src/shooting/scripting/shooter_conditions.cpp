/*
 * Answers two yes-or-no questions about a shooter: whether its clip is full or empty, and whether
 * it is armed. Each condition looks the shooter up anew in `Check` and changes nothing.
 */
#include "core/conditions/condition.h"
#include "shooting/shooter/character_shooter.h"

namespace quorvel::shooter {

/// False either way for a shooter that holds no ammunition.
class ConditionClipIsFull final : public ICondition {
public:
  enum class State { IsFull, IsEmpty };

  TargetGameObject character;
  State state = State::IsFull;

  static void Describe(TypeBuilder<ConditionClipIsFull>& type) {
    type.Field("character", &ConditionClipIsFull::character);
    type.Field("state", &ConditionClipIsFull::state);
  }

  bool Check(Handle<GameObject> invoker) override {
    const Handle<CharacterShooter> found = character.GetComponent<CharacterShooter>(invoker);
    if (!found || !found->currentAmmo) return false;
    const int inClip = found->GetAmmoInClip(found->currentAmmo->ammoID);
    // With a clip of 30, 30 rounds or more are full and 0 is empty; 12 fail both tests, so the one
    // state is not the opposite of the other.
    return state == State::IsFull ? inClip >= found->currentAmmo->clipSize : inClip < 1;
  }
};
QUORVEL_REGISTER(ConditionClipIsFull);

/// What is no shooter is unarmed.
class ConditionIsArmed final : public ICondition {
public:
  enum class ArmedType { IsArmed, IsUnarmed };

  TargetGameObject shooter{GameObjectTarget::Player};
  ArmedType type = ArmedType::IsArmed;

  static void Describe(TypeBuilder<ConditionIsArmed>& type) {
    type.Field("shooter", &ConditionIsArmed::shooter);
    type.Field("type", &ConditionIsArmed::type);
  }

  bool Check(Handle<GameObject> invoker) override {
    const Handle<CharacterShooter> found = shooter.GetComponent<CharacterShooter>(invoker);
    // Equal truths pass: no shooter gives false on the left, which matches only `IsUnarmed`.
    return (found && found->currentWeapon) == (type == ArmedType::IsArmed);
  }
};
QUORVEL_REGISTER(ConditionIsArmed);

}  // namespace quorvel::shooter
