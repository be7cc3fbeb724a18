/*
 * Turns a character's jumps, landings and footsteps into triggers. On start the base class finds
 * the character and hands it to ListenTo, where each subclass subscribes to one event. When that
 * event comes, the subclass may filter it, and then runs the trigger with the object from Invoker.
 */
#include "characters/character/target_character.h"
#include "core/triggers/igniter.h"
#include "core/variables/properties.h"

namespace quorvel {

/// Listens to the character that it finds when it starts, whose object is then the invoker.
class CharacterIgniter : public Igniter {
public:
  TargetCharacter character{CharacterTarget::Player};

  static void Describe(TypeBuilder<CharacterIgniter>& type) { type.Field("character", &CharacterIgniter::character); }

  void Start() override {
    // The search happens once: if there is no character at this point, nothing is listened to
    // later either.
    if (const Handle<Character> found = character.GetCharacter(gameObject())) ListenTo(*found);
  }

protected:
  CharacterIgniter() = default;

  virtual void ListenTo(Character& source) = 0;

  // Looked up again at each event, so it is null if the character can no longer be found.
  Handle<GameObject> Invoker() const {
    const Handle<Character> found = character.GetCharacter(gameObject());
    return found ? &found->gameObject() : nullptr;
  }
};
QUORVEL_REGISTER(CharacterIgniter);

class IgniterOnJump final : public CharacterIgniter {
public:
  int jumpChain = 0;  ///< 0 is the jump off the ground, 1 the first in the air, and below 0 any.

  static void Describe(TypeBuilder<IgniterOnJump>& type) { type.Field("jumpChain", &IgniterOnJump::jumpChain); }

private:
  void ListenTo(Character& source) override {
    source.onJump.Listen(*this, [this](int chain) {
      // With jumpChain 1, the jump off the ground comes as 0 and is passed over, and the next one
      // in the air fires.
      if (jumpChain < 0 || jumpChain == chain) ExecuteTrigger(Invoker());
    });
  }
};
QUORVEL_REGISTER(IgniterOnJump);

class IgniterOnLand final : public CharacterIgniter {
public:
  VariableProperty storeVerticalSpeed;

  static void Describe(TypeBuilder<IgniterOnLand>& type) {
    type.Field("storeVerticalSpeed", &IgniterOnLand::storeVerticalSpeed);
  }

private:
  void ListenTo(Character& source) override {
    source.onLand.Listen(*this, [this](float verticalSpeed) {
      const Handle<GameObject> invoker = Invoker();
      // Stored before the trigger runs, so that what it starts can read the speed of this landing.
      storeVerticalSpeed.Set(verticalSpeed, invoker);
      ExecuteTrigger(invoker);
    });
  }
};
QUORVEL_REGISTER(IgniterOnLand);

class IgniterCharacterStep final : public CharacterIgniter {
public:
  using STEP = CharacterLocomotion::STEP;

  STEP step = STEP::Any;  ///< Both feet coming down at once count as either.

  static void Describe(TypeBuilder<IgniterCharacterStep>& type) { type.Field("step", &IgniterCharacterStep::step); }

private:
  void ListenTo(Character& source) override { source.onStep.Listen(*this, &IgniterCharacterStep::OnStep); }

  void OnStep(STEP taken) {
    if (taken == step || taken == STEP::Any || step == STEP::Any) ExecuteTrigger(Invoker());
  }
};
QUORVEL_REGISTER(IgniterCharacterStep);

}  // namespace quorvel
