/*
 * Gives a motor's behaviour its default answers and ties it to its motor. When a motor wakes it
 * hands itself to its behaviour, which then reports the motor's position and its own forward
 * direction unless a subclass overrides them.
 */
#include "characters/camera/camera_motor.h"

#include "engine/render/camera.h"

namespace quorvel {

void ICameraMotorType::Describe(TypeBuilder<ICameraMotorType>& type) {
  type.Field("cameraMotor", &ICameraMotorType::cameraMotor);
  type.Field("setCameraProperties", &ICameraMotorType::setCameraProperties);
  type.Field("projection", &ICameraMotorType::projection);
  type.Field("cameraSize", &ICameraMotorType::cameraSize);
  type.Field("fieldOfView", &ICameraMotorType::fieldOfView);
}

void ICameraMotorType::Initialize(CameraMotor& motor) { cameraMotor = motor; }

Vector3 ICameraMotorType::GetPosition(CameraController&, bool) { return MotorPosition(); }
Vector3 ICameraMotorType::GetDirection(CameraController&, bool) { return transform().Forward(); }

// Until Initialize has run there is no motor to ask, so the behaviour's own transform stands in.
Vector3 ICameraMotorType::MotorPosition() const {
  return (cameraMotor ? cameraMotor->transform() : transform()).Position();
}

void CameraMotor::Describe(TypeBuilder<CameraMotor>& type) {
  type.Field("isMainCameraMotor", &CameraMotor::isMainCameraMotor);
  type.Field("cameraMotorType", &CameraMotor::cameraMotorType);
}

void CameraMotor::Awake() {
  if (isMainCameraMotor) *MAIN_MOTOR = this;
  if (cameraMotorType) cameraMotorType->Initialize(*this);
  // Only the component on the motor's own object is switched off; the view's projection comes from
  // the behaviour's fields instead.
  if (const Handle<Camera> preview = GetComponent<Camera>()) preview->SetEnabled(false);
}

QUORVEL_REGISTER(ICameraMotorType);
QUORVEL_REGISTER(CameraMotor);

}  // namespace quorvel
