#pragma once

#include "engine/scene/transform.h"

namespace quorvel {

class CameraController;
class CameraMotor;

/// Decides where the camera should be and look. Its step runs in every frame, whether or not its motor is current.
class ICameraMotorType : public Component {
public:
  static constexpr std::string_view NAME = "ICameraMotor";

  enum class Projection { Orthographic, Perspective };

  Handle<CameraMotor> cameraMotor;
  bool setCameraProperties = false;  ///< Whether the three below are applied.
  Projection projection = Projection::Perspective;
  float cameraSize = 5;    ///< Orthographic.
  float fieldOfView = 60;  ///< Vertical, in degrees.

  static void Describe(TypeBuilder<ICameraMotorType>& type);

  void Initialize(CameraMotor& motor);

  virtual void EnableMotor() {}
  virtual void DisableMotor() {}
  virtual void UpdateMotor() {}
  /// These two may read input and advance smoothing: ask once a frame.
  virtual Vector3 GetPosition(CameraController& camera, bool withoutSmoothing);
  virtual Vector3 GetDirection(CameraController& camera, bool withoutSmoothing);
  virtual bool UseSmoothPosition() const { return true; }
  virtual bool UseSmoothRotation() const { return true; }

  void Update() final { UpdateMotor(); }

protected:
  ICameraMotorType() = default;

  Vector3 MotorPosition() const;
};

/// A view that the camera can be switched to.
class CameraMotor final : public Component {
public:
  /// The main motor that woke last.
  static inline PerRun<Handle<CameraMotor>> MAIN_MOTOR;

  bool isMainCameraMotor = false;
  Handle<ICameraMotorType> cameraMotorType;

  static void Describe(TypeBuilder<CameraMotor>& type);

  void Awake() override;
};

}  // namespace quorvel
