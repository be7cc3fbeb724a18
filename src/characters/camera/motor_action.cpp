/*
 * Actions that switch, retune or turn camera motors. Switching goes through the camera controller,
 * while the others write to the motor's behaviour, which uses the new values when it next computes
 * its pose. A behaviour of another kind is silently passed over. Only the adventure action has a
 * part that runs over time, and the rotate action picks its motor by its own fields.
 */
#include "characters/camera/motor_action.h"
#include "characters/camera/adventure_motor.h"
#include "characters/camera/camera_controller.h"
#include "characters/camera/staged_motors.h"
#include "core/actions/tween.h"
#include "core/services/hooks.h"

namespace quorvel {
namespace {

/// Switches the camera to another motor.
class ActionCameraChange final : public MotorAction {
public:
  enum class CameraMotorFrom { CameraMotor, Variable };

  // Has no effect while mainCameraMotor is set, because FindMotor then takes the main motor.
  CameraMotorFrom from = CameraMotorFrom::CameraMotor;
  VariableProperty variable;
  float transitionTime = 0;  ///< Seconds; 0 cuts.

  static void Describe(TypeBuilder<ActionCameraChange>& type) {
    type.Field("from", &ActionCameraChange::from);
    type.Field("variable", &ActionCameraChange::variable);
    type.Field("transitionTime", &ActionCameraChange::transitionTime);
  }

  bool InstantExecute(const ActionContext& context) override {
    const Handle<CameraController> camera = HookCamera::Get<CameraController>();
    const Handle<CameraMotor> motor = FindMotor(context.target);
    // Both must exist. A motor that cannot be found therefore leaves the present one running,
    // although the controller itself would accept null and stand still.
    if (camera && motor) camera->ChangeCameraMotor(motor, transitionTime);
    // The result is the same whether or not a switch happened, and the action does not wait for
    // the transition to end.
    return true;
  }

private:
  Handle<CameraMotor> FindMotor(Handle<GameObject> invoker) const {
    if (mainCameraMotor || from == CameraMotorFrom::CameraMotor) return ChosenMotor();
    // The variable is read for the invoking object and has to hold an object that carries a
    // CameraMotor; otherwise the result is null.
    const Handle<GameObject> object = variable.Get(invoker).AsObject();
    return object ? object->GetComponent<CameraMotor>() : nullptr;
  }
};

/// Sets what an orbiting motor allows, and can slide its offsets to new values.
class ActionAdventureCamera final : public MotorAction {
public:
  bool allowOrbitInput = true;
  bool allowZoom = true;
  bool avoidWallClip = true;
  // These two choose which offsets slide. With both off, Execute has nothing to do and duration
  // goes unused.
  bool changeTargetOffset = false;
  bool changePivotOffset = false;
  float duration = 0.2f;  ///< Seconds.
  Vector3 targetOffset;
  Vector3 pivotOffset;

  static void Describe(TypeBuilder<ActionAdventureCamera>& type) {
    type.Field("allowOrbitInput", &ActionAdventureCamera::allowOrbitInput);
    type.Field("allowZoom", &ActionAdventureCamera::allowZoom);
    type.Field("avoidWallClip", &ActionAdventureCamera::avoidWallClip);
    type.Field("changeTargetOffset", &ActionAdventureCamera::changeTargetOffset);
    type.Field("changePivotOffset", &ActionAdventureCamera::changePivotOffset);
    type.Field("duration", &ActionAdventureCamera::duration);
    type.Field("targetOffset", &ActionAdventureCamera::targetOffset);
    type.Field("pivotOffset", &ActionAdventureCamera::pivotOffset);
  }

  // The three permissions apply at once, even when an offset is to slide. The result is true only
  // if neither offset changes; with just changePivotOffset set it is false, which leaves the slide
  // to Execute.
  bool InstantExecute(const ActionContext&) override {
    if (const auto motor = Chosen<CameraMotorTypeAdventure>()) {
      motor->allowOrbitInput = allowOrbitInput;
      motor->allowZoom = allowZoom;
      motor->avoidWallClip = avoidWallClip;
    }
    return !changeTargetOffset && !changePivotOffset;
  }

  Routine Execute(ActionContext) override {
    if (const auto motor = Chosen<CameraMotorTypeAdventure>()) {
      // Both starting offsets are captured once, so every step interpolates between fixed ends:
      // from 0 to 2, a t of 0.5 gives 1. Reading the motor's offset inside the step would compound
      // the movement.
      const Vector3 fromTarget = motor->targetOffset, fromPivot = motor->pivotOffset;
      // Capturing by reference works because these locals live in the coroutine's frame, which
      // persists while the tween is being waited for.
      const auto slide = [&](float t) {
        if (changeTargetOffset) motor->targetOffset = Lerp(fromTarget, targetOffset, t);
        if (changePivotOffset) motor->pivotOffset = Lerp(fromPivot, pivotOffset, t);
      };
      // Time::Now is the clock, so the slide follows game time, as the camera's transitions do.
      co_yield Tween(motor, duration, Time::Now, slide);
    }
    co_yield 0;
  }
};

// Changes where a fixed motor looks. The rule itself is handed over, and the motor resolves it
// whenever it is asked for its direction.
class ActionFixedCamera final : public RetuneMotorAction<CameraMotorTypeFixed> {
public:
  TargetDirection lookAt{DirectionTarget::CurrentDirection};

  static void Describe(TypeBuilder<ActionFixedCamera>& type) { type.Field("lookAt", &ActionFixedCamera::lookAt); }

  void Retune(CameraMotorTypeFixed& motor) override { motor.lookAt = lookAt; }
};

// Changes whom a follow motor follows and where it looks. Its anchorOffset is left alone, so the
// new anchor is followed at the old distance.
class ActionFollowCamera final : public RetuneMotorAction<CameraMotorTypeFollow> {
public:
  TargetGameObject anchor{GameObjectTarget::Invoker};
  TargetDirection lookAt{DirectionTarget::Player};

  static void Describe(TypeBuilder<ActionFollowCamera>& type) {
    type.Field("anchor", &ActionFollowCamera::anchor);
    type.Field("lookAt", &ActionFollowCamera::lookAt);
  }

  void Retune(CameraMotorTypeFollow& motor) override {
    motor.anchor = anchor;
    motor.lookAt = lookAt;
  }
};

// Changes whose progress drives a railway motor. The rail points and the camera's end point stay,
// so the head moves to the new target's fraction at the motor's next update.
class ActionRailwayCamera final : public RetuneMotorAction<CameraMotorTypeRailway> {
public:
  TargetPosition target{PositionTarget::Invoker};

  static void Describe(TypeBuilder<ActionRailwayCamera>& type) { type.Field("target", &ActionRailwayCamera::target); }

  void Retune(CameraMotorTypeRailway& motor) override { motor.target = target; }
};

// Sets the framing of a target motor along with its anchor and target. The motor's anchorOffset is
// kept and is then applied in the new anchor's axes.
class ActionTargetCamera final : public RetuneMotorAction<CameraMotorTypeTarget> {
public:
  float anchorDistance = 3;
  float horizontalOffset = 0.5f;
  TargetGameObject anchor{GameObjectTarget::Player};
  TargetPosition target{PositionTarget::Invoker};

  static void Describe(TypeBuilder<ActionTargetCamera>& type) {
    type.Field("anchorDistance", &ActionTargetCamera::anchorDistance);
    type.Field("horizontalOffset", &ActionTargetCamera::horizontalOffset);
    type.Field("anchor", &ActionTargetCamera::anchor);
    type.Field("target", &ActionTargetCamera::target);
  }

  void Retune(CameraMotorTypeTarget& motor) override {
    motor.anchorDistance = anchorDistance;
    motor.horizontalOffset = horizontalOffset;
    motor.anchor = anchor;
    motor.target = target;
  }
};

/// Turns an orbiting or first-person view by so many degrees.
class ActionCameraRotate final : public InstantAction {
public:
  bool mainCamera = true;
  Handle<CameraMotor> cameraMotor;
  NumberProperty pitch = 10;
  NumberProperty yaw = 0;

  static void Describe(TypeBuilder<ActionCameraRotate>& type) {
    type.Field("mainCamera", &ActionCameraRotate::mainCamera);
    type.Field("cameraMotor", &ActionCameraRotate::cameraMotor);
    type.Field("pitch", &ActionCameraRotate::pitch);
    type.Field("yaw", &ActionCameraRotate::yaw);
  }

  void Perform(Handle<GameObject> invoker) override {
    // With mainCamera set, the chosen cameraMotor is ignored, even if no main motor has woken.
    const Handle<CameraMotor> motor = mainCamera ? *CameraMotor::MAIN_MOTOR : cameraMotor;
    const Handle<SteeredMotor> steered = motor ? motor->cameraMotorType.As<SteeredMotor>() : nullptr;
    // The cast yields nothing for a behaviour that is not steered, such as a fixed or railway one.
    if (!steered) return;
    // The change goes to the targets, not to the current angles, so a first-person view turns with
    // its own smoothing. Y holds the pitch and X the yaw: a pitch of 10 on a target of 5 makes 15,
    // and repeated actions add up.
    steered->targetRotationY += pitch.GetValue(invoker);
    steered->targetRotationX += yaw.GetValue(invoker);
  }
};

}  // namespace

void MotorAction::Describe(TypeBuilder<MotorAction>& type) {
  type.Field("mainCameraMotor", &MotorAction::mainCameraMotor);
  type.Field("cameraMotor", &MotorAction::cameraMotor);
}

QUORVEL_REGISTER(MotorAction);
QUORVEL_REGISTER(ActionCameraChange);
QUORVEL_REGISTER(ActionAdventureCamera);
QUORVEL_REGISTER(ActionFixedCamera);
QUORVEL_REGISTER(ActionFollowCamera);
QUORVEL_REGISTER(ActionRailwayCamera);
QUORVEL_REGISTER(ActionTargetCamera);
QUORVEL_REGISTER(ActionCameraRotate);

}  // namespace quorvel
