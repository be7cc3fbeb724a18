/*
 * Answers yes-or-no questions about a character: whether its locomotion is busy, whether a capsule
 * fits where it stands, and whether a chosen property holds. Each check finds the character anew
 * through the invoker, so the answer follows whoever the target stands for at that moment. The
 * checks only read, and keep nothing from one call to the next.
 */
#include <array>

#include "characters/character/target_character.h"
#include "core/conditions/condition.h"
#include "engine/physics/physics.h"

namespace quorvel {

class ConditionCharacterBusy final : public ICondition {
public:
  enum class Busy { IsBusy, IsNotBusy };

  TargetCharacter character;
  Busy state = Busy::IsBusy;

  static void Describe(TypeBuilder<ConditionCharacterBusy>& type) {
    type.Field("character", &ConditionCharacterBusy::character).Field("state", &ConditionCharacterBusy::state);
  }

  bool Check(Handle<GameObject> invoker) override {
    const Handle<Character> found = character.GetCharacter(invoker);
    // Without a character this is false for IsBusy and IsNotBusy alike, so the two are not
    // opposites then.
    return found && state == (found->characterLocomotion.isBusy ? Busy::IsBusy : Busy::IsNotBusy);
  }
};
QUORVEL_REGISTER(ConditionCharacterBusy);

/// Whether a capsule standing where the character does would touch nothing solid: is there room to stand up?
class ConditionCharacterCapsule final : public ICondition {
public:
  TargetCharacter character;
  float height = 1;
  float radius = 0.3f;
  LayerMask layerMask = kAllLayers;

  static void Describe(TypeBuilder<ConditionCharacterCapsule>& type) {
    type.Field("character", &ConditionCharacterCapsule::character)
        .Field("height", &ConditionCharacterCapsule::height)
        .Field("radius", &ConditionCharacterCapsule::radius)
        .Field("layerMask", &ConditionCharacterCapsule::layerMask);
  }

  bool Check(Handle<GameObject> invoker) override {
    constexpr float OFFSET = 0.01f;  // Keeps it off the ground.
    const Handle<Character> found = character.GetCharacter(invoker);
    if (!found) return false;
    const Vector3 lower = found->transform().Position() + kUp * (radius + OFFSET);
    // These are the centres of the end spheres. With height 1 and radius 0.3 they lie 0.31 and
    // 0.71 up, so the capsule spans 0.01 to 1.01. A height below two radii leaves a single sphere.
    const Vector3 upper = lower + kUp * std::max(0.f, height - 2 * radius);
    std::array<Handle<Collider>, 50> buffer;
    const QueryFilter solid{layerMask, QueryTriggerInteraction::Ignore};
    for (const Handle<Collider> collider : Physics::OverlapCapsule(lower, upper, radius, buffer, solid)) {
      // The character's own colliders stand in the same place and must not count as obstacles.
      if (!collider->transform().IsChildOf(found->transform())) return false;
    }
    return true;
  }
};
QUORVEL_REGISTER(ConditionCharacterCapsule);

/// Unlike the other two, it holds when there is no character.
class ConditionCharacterProperty final : public ICondition {
public:
  enum class CharacterProperty { IsControllable, IsIdle, IsWalking, IsRunning, IsGrounded, IsOnAir, CanRun, CanJump };

  TargetCharacter target;
  CharacterProperty property = CharacterProperty::IsIdle;

  static void Describe(TypeBuilder<ConditionCharacterProperty>& type) {
    type.Field("target", &ConditionCharacterProperty::target).Field("property", &ConditionCharacterProperty::property);
  }

  bool Check(Handle<GameObject> invoker) override {
    const Handle<Character> found = target.GetCharacter(invoker);
    if (!found) return true;
    switch (property) {
      using enum CharacterProperty;
      case IsControllable: return found->IsControllable();
      // Exactly one of IsIdle, IsWalking and IsRunning holds for a character that is found, as
      // they compare the same motion.
      case IsIdle: return found->GetCharacterMotion() == Character::Motion::Idle;
      case IsWalking: return found->GetCharacterMotion() == Character::Motion::Walking;
      case IsRunning: return found->GetCharacterMotion() == Character::Motion::Running;
      case IsGrounded: return found->IsGrounded();
      case IsOnAir: return !found->IsGrounded();
      // CanRun and CanJump read the permissions alone, so CanJump can hold in mid-air.
      case CanRun: return found->characterLocomotion.canRun;
      case CanJump: return found->characterLocomotion.canJump;
    }
    // Reached only if the property has a value outside the enum.
    return true;
  }
};
QUORVEL_REGISTER(ConditionCharacterProperty);

}  // namespace quorvel
