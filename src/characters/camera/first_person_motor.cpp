/*
 * Answers the camera controller with the player's position plus an eye offset and head bob, and
 * with a direction built from two angles. Those angles chase the targets held by the steered base
 * class, and each GetDirection call advances the chase. EnableMotor takes the angles from the
 * player and alters the model; DisableMotor undoes the model change. The action at the end
 * rewrites the settings of a chosen motor.
 */
#include "characters/animation/character_animator.h"
#include "characters/camera/camera_controller.h"
#include "characters/camera/motor_action.h"
#include "characters/camera/steered_motor.h"
#include "characters/character/player_character.h"
#include "core/services/hooks.h"

namespace quorvel {
namespace {

/// Sees through the player's eyes.
class CameraMotorTypeFirstPerson final : public SteeredMotor {
public:
  static constexpr std::string_view NAME = "First Person Camera";

  enum class ModelManipulator { None, Hide3DModel, StiffSpineAnimation };

  Vector3 positionOffset{0, 2, 0};  ///< In the player's axes.
  MouseSteering rotateInput = MouseSteering::MouseMove;
  float smoothRotation = 0.1f;  ///< Seconds.
  float headbobPeriod = 0.25f;  ///< Seconds for a radian at a run; 0 for no bob.
  Vector3 headbobAmount{0.1f, 0.05f, 0.01f};
  ModelManipulator modelManipulator = ModelManipulator::Hide3DModel;

  CameraMotorTypeFirstPerson() : SteeredMotor(2) {}

  static void Describe(TypeBuilder<CameraMotorTypeFirstPerson>& type) {
    using Motor = CameraMotorTypeFirstPerson;
    type.Field("positionOffset", &Motor::positionOffset)
        .Field("rotateInput", &Motor::rotateInput)
        .Field("smoothRotation", &Motor::smoothRotation)
        .Field("headbobPeriod", &Motor::headbobPeriod)
        .Field("headbobAmount", &Motor::headbobAmount)
        .Field("modelManipulator", &Motor::modelManipulator);
  }

  void EnableMotor() override {
    if (const Handle<Transform> player = HookPlayer::Get<Transform>()) {
      // Target and current angle are set together, so the view does not swing round when the motor
      // takes over.
      targetRotationX = rotationX = player->EulerAngles().y;
      // DeltaAngle makes the angle signed: 350 degrees becomes -10, which can be damped and
      // limited around zero.
      targetRotationY = rotationY = DeltaAngle(0, player->EulerAngles().x);
    }
    manipulated = modelManipulator;
    // This reads the mode recorded just above, so the two lines cannot be swapped.
    ManipulateModel(true);
    cursorLock = Cursor::GetLockMode();
  }

  void DisableMotor() override { ManipulateModel(false); }

  Vector3 GetPosition(CameraController&, bool) override {
    const Handle<Transform> player = HookPlayer::Get<Transform>();
    // The bob is added before the offset is turned into world axes, so it sways along the player's
    // own axes.
    return player ? player->Position() + player->TransformDirection(positionOffset + HeadBob()) : MotorPosition();
  }

  Vector3 GetDirection(CameraController& camera, bool withoutSmoothing) override {
    if (const Handle<Transform> body = HookPlayer::Get<Transform>()) {
      const Handle<PlayerCharacter> player = body->GetComponent<PlayerCharacter>();
      // While the player cannot be controlled the camera's present facing is returned, and neither
      // the damping nor the steering advances.
      if (!player || !player->IsControllable()) return camera.transform().Forward();
      // A cut without smoothing reads the body's angles directly and leaves the damped ones
      // untouched.
      if (withoutSmoothing) return Euler(-body->EulerAngles().x, body->EulerAngles().y, 0) * kForward;
    }
    // The damping runs before Steer and LimitAngles, so it works towards the targets as they stood
    // when this call began.
    rotationX = SmoothDampAngle(rotationX, targetRotationX, rotationXVelocity, smoothRotation, Time::Delta());
    rotationY = SmoothDampAngle(rotationY, targetRotationY, rotationYVelocity, smoothRotation, Time::Delta());
    Steer(rotateInput);
    LimitAngles();
    return Euler(-rotationY, rotationX, 0) * kForward;
  }

private:
  void ManipulateModel(bool on) const {
    const Handle<CharacterAnimator> animator = HookPlayer::Get<CharacterAnimator>();
    if (!animator) return;
    if (manipulated == ModelManipulator::Hide3DModel) animator->SetVisibility(!on);
    if (manipulated == ModelManipulator::StiffSpineAnimation) animator->SetStiffBody(on);
  }

  Vector3 HeadBob() {
    const Handle<Character> player = HookPlayer::Get<Character>();
    // Besides stopping the bob in the air, this keeps a zero period out of the division below.
    if (!player || Approximately(headbobPeriod, 0) || !player->IsGrounded()) return kZero;
    // The added 0.1 lets a player moving at exactly run speed pass the strict comparison. With a
    // run speed of 4, a speed of 4 gives level 1, 2 gives 0.5 and 1 gives 0.
    const float speed = Length(player->GetCharacterState().forwardSpeed) + 0.1f;
    const float runSpeed = player->characterLocomotion.runSpeed;
    const float level = speed > runSpeed ? 1 : speed > runSpeed / 2 ? 0.5f : 0;
    // Damping the strength lets the bob grow and die away instead of switching with the level.
    headbobLerpAmount = SmoothDamp(headbobLerpAmount, level, headbobLerpVelocity, 0.1f, Time::Delta());
    // At level 1 a period of 0.25 advances the phase by 4 radians a second, and at level 0.5 by 2.
    const float phase = level / headbobPeriod * Time::Now();
    return Vector3(std::sin(2 * phase), std::sin(phase), std::sin(phase)) * headbobAmount * headbobLerpAmount;
  }

  /// What to undo, since the field may be changed while the motor is current.
  ModelManipulator manipulated = ModelManipulator::None;
  float rotationX = 0, rotationXVelocity = 0;
  float rotationY = 0, rotationYVelocity = 0;
  float headbobLerpAmount = 0, headbobLerpVelocity = 0;
};

// Overwrites a first-person motor's offset, bob and model handling in one step; its smoothing and
// steering mode stay as they were.
class ActionFPSCamera final : public RetuneMotorAction<CameraMotorTypeFirstPerson> {
public:
  using ModelManipulator = CameraMotorTypeFirstPerson::ModelManipulator;

  Vector3 positionOffset{0, 2, 0};
  float period = 0.5f;
  Vector3 amount{0.05f, 0.05f, 0.01f};
  ModelManipulator modelManipulator = ModelManipulator::StiffSpineAnimation;

  static void Describe(TypeBuilder<ActionFPSCamera>& type) {
    type.Field("positionOffset", &ActionFPSCamera::positionOffset)
        .Field("period", &ActionFPSCamera::period)
        .Field("amount", &ActionFPSCamera::amount)
        .Field("modelManipulator", &ActionFPSCamera::modelManipulator);
  }

  void Retune(CameraMotorTypeFirstPerson& motor) override {
    motor.positionOffset = positionOffset;
    motor.headbobPeriod = period;
    motor.headbobAmount = amount;
    // This sets only the field. On a motor that is already current, the model keeps the handling
    // recorded by EnableMotor until the motor is enabled again.
    motor.modelManipulator = modelManipulator;
  }
};

}  // namespace

QUORVEL_REGISTER(CameraMotorTypeFirstPerson);
QUORVEL_REGISTER(ActionFPSCamera);

}  // namespace quorvel
