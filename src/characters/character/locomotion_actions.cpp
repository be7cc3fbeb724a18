/*
 * Changes how characters move: where they face, whom they follow, whether they are mounted, their
 * locomotion settings, their jumps, the player's start in a new scene and the player's controls.
 * Most of these actions find a character through the invoker, do nothing if there is none, and
 * otherwise write to its locomotion or call it. Settings written this way stay after the action
 * has ended. The scene action instead leaves a pose in data shared through PlayerCharacter, and
 * the input action takes the player from its hook.
 */
#include "characters/character/player_character.h"
#include "characters/character/target_character.h"
#include "core/actions/action.h"
#include "core/services/hooks.h"
#include "core/variables/properties.h"
#include "engine/content/scenes.h"

namespace quorvel {

/// Sets which way a character faces as it moves.
class ActionCharacterDirection final : public InstantAction {
public:
  using FACE_DIRECTION = CharacterLocomotion::FACE_DIRECTION;

  TargetCharacter character;
  FACE_DIRECTION direction = FACE_DIRECTION::MovementDirection;
  TargetPosition directionTarget{PositionTarget::Transform};

  static void Describe(TypeBuilder<ActionCharacterDirection>& type) {
    type.Field("character", &ActionCharacterDirection::character)
        .Field("direction", &ActionCharacterDirection::direction)
        .Field("directionTarget", &ActionCharacterDirection::directionTarget);
  }

  void Perform(Handle<GameObject> invoker) override {
    const Handle<Character> found = character.GetCharacter(invoker);
    if (!found) return;
    CharacterLocomotion& locomotion = found->characterLocomotion;
    locomotion.faceDirection = direction;
    // Only Target needs a target, so for the other directions the previous one is left in place.
    if (direction != FACE_DIRECTION::Target) return;
    locomotion.faceDirectionTarget = directionTarget;
    if (directionTarget.target != PositionTarget::Invoker) return;
    // To the locomotion, the invoker would be the character itself.
    locomotion.faceDirectionTarget = TargetPosition(PositionTarget::Transform);
    // Fixes the target to the object that invoked this run: when a door runs it for a guard, the
    // guard faces the door.
    if (invoker) locomotion.faceDirectionTarget.targetTransform = invoker->transform();
  }
};
QUORVEL_REGISTER(ActionCharacterDirection);

class ActionCharacterFollow final : public InstantAction {
public:
  enum class ActionType { Follow, StopFollow };

  TargetCharacter character;
  ActionType actionType = ActionType::Follow;
  TargetGameObject followTarget;
  // With 2 and 4, a character 3 away keeps walking if it was walking and stays put if it stood.
  // The gap keeps it from starting and stopping at a single boundary, so the minimum has to stay
  // below the maximum.
  float followMinRadius = 2;  ///< It stops inside this distance,
  float followMaxRadius = 4;  ///< and sets off again beyond this one.

  static void Describe(TypeBuilder<ActionCharacterFollow>& type) {
    type.Field("character", &ActionCharacterFollow::character)
        .Field("actionType", &ActionCharacterFollow::actionType)
        .Field("followTarget", &ActionCharacterFollow::followTarget)
        .Field("followMinRadius", &ActionCharacterFollow::followMinRadius)
        .Field("followMaxRadius", &ActionCharacterFollow::followMaxRadius);
  }

  void Perform(Handle<GameObject> invoker) override {
    const Handle<Character> found = character.GetCharacter(invoker);
    if (!found) return;
    // StopFollow is sent as a null leader. A Follow whose target cannot be found sends the same,
    // and so ends a follow too.
    const Handle<Transform> leader = actionType == ActionType::Follow ? followTarget.GetTransform(invoker) : nullptr;
    found->characterLocomotion.FollowTarget(leader, followMinRadius, followMaxRadius);
  }
};
QUORVEL_REGISTER(ActionCharacterFollow);

/// A mounted character neither moves itself nor is in anyone's way, so that something else can carry it.
class ActionCharacterMount final : public InstantAction {
public:
  TargetCharacter character{CharacterTarget::Player};
  bool mounted = true;

  static void Describe(TypeBuilder<ActionCharacterMount>& type) {
    type.Field("character", &ActionCharacterMount::character).Field("mounted", &ActionCharacterMount::mounted);
  }

  void Perform(Handle<GameObject> invoker) override {
    const Handle<Character> found = character.GetCharacter(invoker);
    if (!found) return;
    // Set from the field and not toggled, so mounting twice changes nothing more, and dismounting
    // takes an action with mounted false.
    found->characterLocomotion.characterController->detectCollisions = !mounted;
    // Disabling the component stops its updates and runs OnDisable, which halts the locomotion's
    // agent.
    found->SetEnabled(!mounted);
  }
};
QUORVEL_REGISTER(ActionCharacterMount);

/// Changes one setting of a character's locomotion.
class ActionCharacterProperies final : public InstantAction {
public:
  enum class CHANGE_PROPERTY {
    IsControllable,
    CanRun,
    SetRunSpeed,
    Height,
    JumpForce,
    JumpTimes,
    Gravity,
    MaxFallSpeed,
    CanJump
  };

  TargetCharacter target{CharacterTarget::Player};
  CHANGE_PROPERTY changeProperty = CHANGE_PROPERTY::IsControllable;
  // Only one of the two values is read: the Is and Can settings take the bool, the rest the
  // number.
  BoolProperty valueBool = true;
  NumberProperty valueNumber = 5;

  static void Describe(TypeBuilder<ActionCharacterProperies>& type) {
    type.Field("target", &ActionCharacterProperies::target)
        .Field("changeProperty", &ActionCharacterProperies::changeProperty)
        .Field("valueBool", &ActionCharacterProperies::valueBool)
        .Field("valueNumber", &ActionCharacterProperies::valueNumber);
  }

  void Perform(Handle<GameObject> invoker) override {
    const Handle<Character> found = target.GetCharacter(invoker);
    if (!found) return;
    CharacterLocomotion& locomotion = found->characterLocomotion;
    switch (changeProperty) {
      using enum CHANGE_PROPERTY;
      // Controllability and height go through the locomotion's methods, while the others are plain
      // writes to its fields.
      case IsControllable: locomotion.SetIsControllable(valueBool.GetValue(invoker)); break;
      // Without canRun, GetCharacterMotion reports Walking at any speed above idle.
      case CanRun: locomotion.canRun = valueBool.GetValue(invoker); break;
      case CanJump: locomotion.canJump = valueBool.GetValue(invoker); break;
      // This also moves the bound between walking and running, which is half of it: going from 4
      // to 8 turns a speed of 3 from Running into Walking.
      case SetRunSpeed: locomotion.runSpeed = valueNumber.GetValue(invoker); break;
      case Height: locomotion.ChangeHeight(valueNumber.GetValue(invoker)); break;
      case JumpForce: locomotion.jumpForce = valueNumber.GetValue(invoker); break;
      case JumpTimes: locomotion.jumpTimes = valueNumber.GetInt(invoker); break;
      case Gravity: locomotion.gravity = valueNumber.GetValue(invoker); break;
      case MaxFallSpeed: locomotion.maxFallSpeed = valueNumber.GetValue(invoker); break;
    }
  }
};
QUORVEL_REGISTER(ActionCharacterProperies);

class ActionCharacterJump final : public InstantAction {
public:
  TargetCharacter target;
  bool overrideJumpForce = false;
  NumberProperty jumpForce = 10;

  static void Describe(TypeBuilder<ActionCharacterJump>& type) {
    type.Field("target", &ActionCharacterJump::target)
        .Field("overrideJumpForce", &ActionCharacterJump::overrideJumpForce)
        .Field("jumpForce", &ActionCharacterJump::jumpForce);
  }

  void Perform(Handle<GameObject> invoker) override {
    const Handle<Character> found = target.GetCharacter(invoker);
    // With the override, the force is evaluated on each run and the jump is animated as the one
    // off the ground, even in mid-air. Without it, the chain from the locomotion picks the
    // animation.
    if (found) overrideJumpForce ? found->Jump(jumpForce.GetValue(invoker)) : found->Jump();
  }
};
QUORVEL_REGISTER(ActionCharacterJump);

/// Replaces the open scenes, and says where the new one's player starts.
class ActionLoadScenePlayer final : public InstantAction {
public:
  StringProperty sceneName;
  Vector3 playerPosition;
  Quaternion playerRotation;

  static void Describe(TypeBuilder<ActionLoadScenePlayer>& type) {
    type.Field("sceneName", &ActionLoadScenePlayer::sceneName)
        .Field("playerPosition", &ActionLoadScenePlayer::playerPosition)
        .Field("playerRotation", &ActionLoadScenePlayer::playerRotation);
  }

  void Perform(Handle<GameObject> invoker) override {
    // A load that fails must leave the shared data alone, or it would hold a start pose for a
    // scene that never opened.
    if (!Scenes::Load(sceneName.GetValue(invoker))) return;
    *PlayerCharacter::ON_LOAD_SCENE_DATA = CharacterSaveData{playerPosition, playerRotation};
  }
};
QUORVEL_REGISTER(ActionLoadScenePlayer);

/// Changes how the player is steered.
class ActionPlayerMovementInput final : public InstantAction {
public:
  using INPUT_TYPE = PlayerCharacter::INPUT_TYPE;

  INPUT_TYPE inputType = INPUT_TYPE::Directional;
  PlayerCharacter::MOUSE_BUTTON mouseButton = PlayerCharacter::MOUSE_BUTTON::LeftClick;
  bool invertAxis = false;

  static void Describe(TypeBuilder<ActionPlayerMovementInput>& type) {
    type.Field("inputType", &ActionPlayerMovementInput::inputType)
        .Field("mouseButton", &ActionPlayerMovementInput::mouseButton)
        .Field("invertAxis", &ActionPlayerMovementInput::invertAxis);
  }

  void Perform(Handle<GameObject>) override {
    using enum INPUT_TYPE;
    // The player comes from the hook, so the invoker plays no part.
    const Handle<PlayerCharacter> player = HookPlayer::Get<PlayerCharacter>();
    if (!player) return;
    player->inputType = inputType;
    // The button matters to the two pointer modes and the axis to the two side-scrolling ones. In
    // other modes the player's old values stay, so a switch to Directional does not wipe an
    // earlier button.
    if (inputType == PointAndClick || inputType == FollowPointer) player->mouseButtonMove = mouseButton;
    if (inputType == SideScrollX || inputType == SideScrollZ) player->invertAxis = invertAxis;
  }
};
QUORVEL_REGISTER(ActionPlayerMovementInput);

}  // namespace quorvel
