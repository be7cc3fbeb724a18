#pragma once

#include <array>

#include "characters/camera/steered_motor.h"
#include "core/variables/targets.h"
#include "engine/physics/physics.h"

namespace quorvel {

/// Orbits its target. The object is the rig: it sits on the target and faces the camera, which rides on a child.
class CameraMotorTypeAdventure final : public SteeredMotor {
public:
  static constexpr std::string_view NAME = "Adventure Camera";

  enum class InitDirection { TargetDirection, MotorDirection, CameraDirection };

  TargetGameObject target{GameObjectTarget::Player};
  Vector3 targetOffset = kUp;  ///< In the target's space.
  Vector3 pivotOffset;         ///< In the rig's space, whose x points to the left of the view.
  InitDirection initialDirection = InitDirection::TargetDirection;

  bool allowOrbitInput = true;
  MouseSteering orbitInput = MouseSteering::MouseMove;
  float orbitSpeed = 25;  ///< Share of the remaining turn per second.

  bool allowZoom = true;
  float zoomSpeed = 25;
  float initialZoom = 3;  ///< Metres.
  float zoomSensitivity = 5;
  Vector2 zoomLimits{1, 10};

  bool avoidWallClip = true;
  /// Avoiding a wall takes a few frames and stops at the nearer zoom limit. With this the view never passes one at all.
  bool stopAtWalls = false;
  float wallClipRadius = 0.4f;
  LayerMask wallClipLayerMask = kDefaultRaycastLayers;

  bool autoRepositionBehind = true;
  float autoRepositionTimeout = 1.5f;  ///< Seconds without input.
  float autoRepositionSpeed = 2.5f;    ///< A smooth time, in seconds.

  CameraMotorTypeAdventure() : SteeredMotor(10) {}
  static void Describe(TypeBuilder<CameraMotorTypeAdventure>& type);

  void Awake() override { Pivot(); }
  void FixedUpdate() override;

  void EnableMotor() override;
  void DisableMotor() override { motorEnabled = false; }
  void UpdateMotor() override;
  Vector3 GetPosition(CameraController&, bool) override;
  Vector3 GetDirection(CameraController&, bool) override;

private:
  Transform& Pivot();
  Quaternion WishedRotation() const { return Euler(targetRotationY, targetRotationX, 0); }
  void RecoverBehind(const Transform& followed);
  void UpdateZoom();
  struct Lift {
    Vector3 position;
    float tilt = 0;  ///< Degrees down.
  };
  /// Where the camera ends that rises by up to `rise` over the ray's origin and then goes back, and how far it looks
  /// down to see `from` there.
  Lift Lifted(const Vector3& from, const Ray& back, float length, float rise);
  /// How far from the top of the target's head the camera ends that goes back from `from` turned by `angle` degrees.
  float Away(const Vector3& from, const Ray& back, float length, float angle);
  /// The least turn round the target, in degrees, after which the way back from `from` leaves the camera `nearest`
  /// from the head, and round a `crowd` on that way, with the body in sight past it; 0 where none does. A `side` other
  /// than 0 keeps to turns of its sign.
  float Swung(const Transform& followed, const Vector3& from, const Ray& back, float length, float nearest, bool crowd,
              float side = 0);
  /// The least turn, to within a few degrees, towards the side of the sign of `side` and up to three swing steps, after
  /// which the camera is that far from the head; 0 where none is.
  float Edge(const Vector3& from, const Ray& back, float length, float nearest, float side);
  /// Whether the first thing but the target between `eye` and the middle of the target's body is a character.
  bool CrowdHidesBody(const Transform& followed, const Vector3& from, const Vector3& eye);
  /// Degrees further down than the view that a camera at `eye` looks to show the middle of the target's body as well
  /// as its head; 0 where it shows them already.
  float Framing(const Transform& followed, const Vector3& from, const Vector3& eye);
  /// How far a direction looks down, in degrees.
  static float Below(const Vector3& direction);
  /// The view turned down by `degrees`.
  static Vector3 Tilted(const Vector3& behind, float degrees);
  /// The first hit of a sphere on anything but the target, in `hitsBuffer`; null when it meets nothing.
  const RaycastHit* FirstHit(const Ray& ray, float radius, float length);
  /// Whether the first thing but the target that a sphere meets is a character.
  bool MeetsCharacter(const Ray& ray, float radius, float length);
  /// How far a sphere gets before it meets anything but the target; infinite when it meets nothing.
  float Sweep(const Ray& ray, float radius, float length);

  Handle<GameObject> pivot;
  bool motorEnabled = false;
  Vector3 velocityPosition;
  float orbitInputTime = -1000;
  float recoverSpeedX = 0;
  float recoverSpeedY = 0;
  float wallConstrainZoom = 0;
  float desiredZoom = 0;  ///< By the player.
  float currentZoom = 0;  ///< As far as walls allow that.
  float targetZoom = 0;   ///< Smoothed.
  /// How far a camera that stops at walls has risen over the target, smoothed, and how fast that changes.
  float lift = 0;
  float liftSpeed = 0;
  float tilt = 0;  ///< Degrees down from the rig's view, for that rise.
  /// How far, in degrees, a cramped camera has swung round the target, smoothed, and how fast that changes.
  float swing = 0;
  float swingSpeed = 0;
  float swingGoal = 0;      ///< Where the swing goes.
  bool crowdSwing = false;  ///< Whether it swings round characters rather than a wall.
  float handTurn = 0;       ///< The sign of the hand's last turn of the yaw.
  bool handTurns = false;   ///< Whether the hand turned the yaw in this frame.
  std::array<RaycastHit, 50> hitsBuffer;
};

}  // namespace quorvel
