#pragma once

#include "characters/camera/camera_motor.h"
#include "core/math/easing.h"
#include "core/variables/targets.h"

// The motors that the author steers, not the player.
namespace quorvel {

/// Stays where its motor is.
class CameraMotorTypeFixed final : public ICameraMotorType {
public:
  static constexpr std::string_view NAME = "Fixed Camera";

  TargetDirection lookAt{DirectionTarget::CurrentDirection};

  static void Describe(TypeBuilder<CameraMotorTypeFixed>& type);

  Vector3 GetDirection(CameraController&, bool) override { return lookAt.GetDirection(gameObject()); }
};

/// Keeps an offset from its anchor. Looking in its current direction, it keeps the facing that it was authored with.
class CameraMotorTypeFollow final : public ICameraMotorType {
public:
  static constexpr std::string_view NAME = "Follow Camera";

  TargetGameObject anchor{GameObjectTarget::Player};
  Vector3 anchorOffset{0, 2, -3};  ///< In world axes.
  TargetDirection lookAt{DirectionTarget::Player};

  static void Describe(TypeBuilder<CameraMotorTypeFollow>& type);

  void UpdateMotor() override;
  Vector3 GetPosition(CameraController&, bool) override { return transform().Position(); }
  Vector3 GetDirection(CameraController&, bool) override { return lookAt.GetDirection(gameObject()); }
};

/// Looks over its anchor's shoulder, parallel to the line from there to the target.
class CameraMotorTypeTarget final : public ICameraMotorType {
public:
  static constexpr std::string_view NAME = "Target Camera";

  float anchorDistance = 3;
  float horizontalOffset = 0.5f;
  TargetGameObject anchor{GameObjectTarget::Player};
  Vector3 anchorOffset;  ///< In the anchor's axes.
  TargetPosition target{PositionTarget::Player};

  static void Describe(TypeBuilder<CameraMotorTypeTarget>& type);

  void UpdateMotor() override;
  Vector3 GetPosition(CameraController&, bool) override { return transform().Position(); }
};

/// Carries the camera on a child that travels from the motor's position to an end point.
class TravellingMotor : public ICameraMotorType {
public:
  Vector3 cameraEndPoint{5, 0, 0};  ///< In the world.
  TargetDirection lookAt;

  static void Describe(TypeBuilder<TravellingMotor>& type);

  void Awake() override { Head(); }
  Vector3 GetPosition(CameraController&, bool) override { return Head().Position(); }
  Vector3 GetDirection(CameraController&, bool) override { return lookAt.GetDirection(Head().gameObject()); }

protected:
  explicit TravellingMotor(DirectionTarget look) : lookAt(look) {}

  void PlaceHead(float fraction) { Head().SetPosition(LerpUnclamped(MotorPosition(), cameraEndPoint, fraction)); }

private:
  Transform& Head();

  Handle<GameObject> cameraHead;
};

/// Travels as far as its target has come between two points.
class CameraMotorTypeRailway final : public TravellingMotor {
public:
  static constexpr std::string_view NAME = "Railway Camera";

  std::vector<Vector3> targetPoints{{0, -5, 0}, {5, -5, 0}};  ///< In the world.
  TargetPosition target{PositionTarget::Player};

  CameraMotorTypeRailway() : TravellingMotor(DirectionTarget::Player) {}
  static void Describe(TypeBuilder<CameraMotorTypeRailway>& type);

  void UpdateMotor() override;
};

/// Travels once, from when it becomes current.
class CameraMotorTypeTween final : public TravellingMotor {
public:
  static constexpr std::string_view NAME = "Tween Camera";

  float duration = 2;  ///< Seconds.
  EaseType easing = EaseType::Linear;

  CameraMotorTypeTween() : TravellingMotor(DirectionTarget::CurrentDirection) {}
  static void Describe(TypeBuilder<CameraMotorTypeTween>& type);

  void EnableMotor() override;
  void UpdateMotor() override;

private:
  float beginTime = 0;
};

}  // namespace quorvel
