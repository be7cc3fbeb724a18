#pragma once

#include "characters/camera/camera_motor.h"
#include "characters/camera/camera_shake.h"

namespace quorvel {

/// Moves the main camera after its current motor, late in the frame, and adds the shakes.
class CameraController final : public Component {
public:
  struct CameraSmoothTime {
    float positionDuration = 0.1f;  ///< Seconds.
    float rotationDuration = 0.1f;
    Vector3 positionVelocity;
    Vector3 rotationVelocity;

    static void Describe(TypeBuilder<CameraSmoothTime>& type);

    Vector3 GetNextPosition(const Vector3& current, const Vector3& target);
    Vector3 GetNextDirection(const Vector3& current, const Vector3& target);
  };

  Handle<CameraMotor> currentCameraMotor;
  CameraSmoothTime cameraSmoothTime;

  static void Describe(TypeBuilder<CameraController>& type);

  /// Blends over `duration` seconds of game time; 0 cuts. Without a motor the camera stands still.
  void ChangeCameraMotor(Handle<CameraMotor> motor, float duration);

  void AddShake(const CameraShake& shake) { shakes.push_back(shake); }
  void SetSustainShake(const CameraShake& shake) { sustainShake = shake; }
  void StopSustainShake(float fadeTime);

  void Start() override;
  void LateUpdate() override;

private:
  ICameraMotorType* Behaviour() const;
  void CutTo(ICameraMotorType& motor, bool withoutSmoothing);
  void BeginTransition(float time, float duration);
  void Face(const Vector3& direction);
  void UpdatePosition(ICameraMotorType& motor, float blend);
  void UpdateRotation(ICameraMotorType& motor, float blend);
  void UpdateShakes();

  static constexpr float kLongAgo = -1000;

  float transitionTime = kLongAgo;
  float transitionDuration = 0;
  Vector3 transitionInitPosition;
  Vector3 transitionInitDirection;
  std::optional<CameraShake> sustainShake;
  std::vector<CameraShake> shakes;
};

}  // namespace quorvel
