/*
 * Poses the camera from the current motor once per LateUpdate. While a transition runs, position
 * and direction are interpolated from the pose that BeginTransition stored; afterwards they are
 * damped towards the motor's answer if the motor wants that. The projection uses the same blend
 * factor, and shakes are added last, on top of the finished pose. A cut has to come before
 * BeginTransition, which records the transform as it then stands.
 */
#include "characters/camera/camera_controller.h"

#include "core/services/hooks.h"
#include "engine/render/camera.h"

namespace quorvel {
namespace {

void ApplyProjection(const ICameraMotorType& motor, float blend) {
  const Handle<Camera> camera = motor.setCameraProperties ? HookCamera::Get<Camera>() : nullptr;
  if (!camera) return;
  const bool orthographic = motor.projection == ICameraMotorType::Projection::Orthographic;
  float& extent = orthographic ? camera->orthographicSize : camera->fieldOfView;
  const float wanted = orthographic ? motor.cameraSize : motor.fieldOfView;
  // The blend starts from the camera's present value, not from a stored one, so it closes in
  // faster than blend alone suggests: from 40 towards 60, a blend of 0.5 gives 50, and 0.6 in the
  // next frame gives 56. A change of projection takes the wanted value at once, since size and
  // angle are not comparable.
  extent = blend < 1 && camera->orthographic == orthographic ? Lerp(extent, wanted, blend) : wanted;
  camera->orthographic = orthographic;
}

}  // namespace

void CameraController::CameraSmoothTime::Describe(TypeBuilder<CameraSmoothTime>& type) {
  type.Field("positionDuration", &CameraSmoothTime::positionDuration);
  type.Field("rotationDuration", &CameraSmoothTime::rotationDuration);
}

Vector3 CameraController::CameraSmoothTime::GetNextPosition(const Vector3& current, const Vector3& target) {
  return SmoothDamp(current, target, positionVelocity, positionDuration, Time::Delta());
}

Vector3 CameraController::CameraSmoothTime::GetNextDirection(const Vector3& current, const Vector3& target) {
  return SmoothDamp(current, target, rotationVelocity, rotationDuration, Time::Delta());
}

void CameraController::Describe(TypeBuilder<CameraController>& type) {
  type.Field("currentCameraMotor", &CameraController::currentCameraMotor);
  type.Field("cameraSmoothTime", &CameraController::cameraSmoothTime);
}

void CameraController::Start() {
  if (ICameraMotorType* motor = Behaviour()) {
    motor->EnableMotor();
    CutTo(*motor, true);
  }
  // Dating the start back to -1000 makes elapsed positive in the first LateUpdate, so rotation is
  // updated there as well.
  BeginTransition(kLongAgo, 0);
}

void CameraController::ChangeCameraMotor(Handle<CameraMotor> motor, float duration) {
  // Asking again for the current motor leaves a running transition alone. A null motor passes this
  // test: it disables the previous motor and leaves none.
  if (motor && motor == currentCameraMotor) return;
  // This must precede the assignment, because Behaviour() looks through currentCameraMotor.
  if (ICameraMotorType* previous = Behaviour()) previous->DisableMotor();
  currentCameraMotor = motor;
  if (ICameraMotorType* next = Behaviour()) {
    next->EnableMotor();
    if (Approximately(duration, 0)) CutTo(*next, false);
  }
  BeginTransition(Time::Now(), duration);
}

void CameraController::StopSustainShake(float fadeTime) {
  // The copy keeps the noise where it is and starts a new clock, so the sustained shake fades out
  // as a burst without a jump. It must be taken before the reset.
  if (sustainShake) shakes.emplace_back(fadeTime, *sustainShake);
  sustainShake.reset();
}

void CameraController::LateUpdate() {
  ICameraMotorType* motor = Behaviour();
  if (!motor) return;
  const float elapsed = std::max(Time::Now() - transitionTime, 0.f);
  const float blend = Progress(elapsed, transitionDuration);
  UpdatePosition(*motor, blend);
  // In the frame of a change elapsed is 0, so the direction is not asked for and the facing stays
  // as CutTo or the previous motor left it.
  if (elapsed > 0) UpdateRotation(*motor, blend);
  ApplyProjection(*motor, blend);
  // A pose that is smoothed stands still in a pause, so the same offsets would pile up on it.
  if (Time::Delta() > 0) UpdateShakes();
}

ICameraMotorType* CameraController::Behaviour() const {
  return currentCameraMotor ? currentCameraMotor->cameraMotorType.Get() : nullptr;
}

void CameraController::CutTo(ICameraMotorType& motor, bool withoutSmoothing) {
  transform().SetPosition(motor.GetPosition(*this, withoutSmoothing));
  Face(motor.GetDirection(*this, withoutSmoothing));
}

void CameraController::BeginTransition(float time, float duration) {
  transitionTime = time;
  transitionDuration = duration;
  transitionInitPosition = transform().Position();
  transitionInitDirection = transform().Forward();
}

void CameraController::Face(const Vector3& direction) {
  // A zero direction defines no facing, so the last rotation is kept.
  if (Normalized(direction) != kZero) transform().SetRotation(LookRotation(direction));
}

void CameraController::UpdatePosition(ICameraMotorType& motor, float blend) {
  Vector3 position = motor.GetPosition(*this, false);
  if (blend < 1) {
    // The start is fixed but the end is asked for anew each frame, so the blend lands on a moving
    // motor: from x 0 to a motor at x 10, a blend of 0.25 gives 2.5.
    position = Lerp(transitionInitPosition, position, blend);
  } else if (motor.UseSmoothPosition()) {
    position = cameraSmoothTime.GetNextPosition(transform().Position(), position);
  }
  transform().SetPosition(position);
}

void CameraController::UpdateRotation(ICameraMotorType& motor, float blend) {
  Vector3 direction = motor.GetDirection(*this, false);
  if (blend < 1) {
    direction = Slerp(transitionInitDirection, direction, blend);
  } else if (motor.UseSmoothRotation()) {
    direction = cameraSmoothTime.GetNextDirection(transform().Forward(), direction);
  }
  Face(direction);
}

void CameraController::UpdateShakes() {
  if (!sustainShake && shakes.empty()) return;
  Transform& camera = transform();
  Vector3 move, turn;
  const auto add = [&](CameraShake& shake, float strength) {
    // The camera is moved only after the loop, so each shake measures its distance from the same
    // unshaken position.
    const Vector3 offset = shake.Advance(camera.Position()) * strength;
    move += offset * shake.GetInfluencePosition();
    turn += offset * shake.GetInfluenceRotation();
  };
  if (sustainShake) add(*sustainShake, 1);
  for (CameraShake& burst : shakes) add(burst, burst.GetEasing());
  // Finished bursts go only after they have been added, as IsComplete and GetEasing read the same
  // progress.
  std::erase_if(shakes, [](const CameraShake& burst) { return burst.IsComplete(); });

  // An offset of 0.2 moves the camera 0.2 metres and turns it 5 degrees. It is added to the pose
  // just written, so a smoothing motor's next step starts from the shaken pose.
  camera.SetLocalPosition(camera.LocalPosition() + move * CameraShake::COEF_SHAKE_POSITION);
  camera.SetLocalEulerAngles(camera.LocalEulerAngles() + turn * CameraShake::COEF_SHAKE_ROTATION);
}

QUORVEL_REGISTER(CameraController);

}  // namespace quorvel
