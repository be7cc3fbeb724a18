#include "characters/camera/adventure_motor.h"

#include "characters/camera/camera_controller.h"
#include "core/services/hooks.h"
#include "engine/input/input.h"

namespace quorvel {
namespace {

/// With less room than this behind the target, a camera that stops at walls rises to look over its head. Metres.
constexpr float kCramped = 1.5f;
constexpr float kCrampedLift = 0.7f;

}  // namespace

void CameraMotorTypeAdventure::Describe(TypeBuilder<CameraMotorTypeAdventure>& type) {
  using Motor = CameraMotorTypeAdventure;
  type.Field("target", &Motor::target);
  type.Field("targetOffset", &Motor::targetOffset);
  type.Field("pivotOffset", &Motor::pivotOffset);
  type.Field("initialDirection", &Motor::initialDirection);
  type.Field("allowOrbitInput", &Motor::allowOrbitInput);
  type.Field("orbitInput", &Motor::orbitInput);
  type.Field("orbitSpeed", &Motor::orbitSpeed);
  type.Field("allowZoom", &Motor::allowZoom);
  type.Field("zoomSpeed", &Motor::zoomSpeed);
  type.Field("initialZoom", &Motor::initialZoom);
  type.Field("zoomSensitivity", &Motor::zoomSensitivity);
  type.Field("zoomLimits", &Motor::zoomLimits);
  type.Field("avoidWallClip", &Motor::avoidWallClip);
  type.Field("stopAtWalls", &Motor::stopAtWalls);
  type.Field("wallClipRadius", &Motor::wallClipRadius);
  type.Field("wallClipLayerMask", &Motor::wallClipLayerMask);
  type.Field("autoRepositionBehind", &Motor::autoRepositionBehind);
  type.Field("autoRepositionTimeout", &Motor::autoRepositionTimeout);
  type.Field("autoRepositionSpeed", &Motor::autoRepositionSpeed);
  type.Reading("currentZoom", &Motor::currentZoom);
}

Transform& CameraMotorTypeAdventure::Pivot() {
  if (!pivot) {
    pivot = GameObject::Create(gameObject().name + " Pivot", transform());
    pivot->transform().SetLocalPosition(kForward * initialZoom + pivotOffset);
  }
  return pivot->transform();
}

void CameraMotorTypeAdventure::EnableMotor() {
  if (const Handle<Transform> followed = target.GetTransform(gameObject())) {
    Handle<Transform> model = followed;
    if (initialDirection == InitDirection::MotorDirection) model = transform();
    if (initialDirection == InitDirection::CameraDirection && HookCamera::Instance()) {
      model = HookCamera::Instance()->transform();
    }
    const Vector3 angles = model->EulerAngles();
    targetRotationX = angles.y + 180;
    targetRotationY = DeltaAngle(0, angles.x);  // Left at 350, it would be clamped to the opposite limit.
    transform().SetPositionAndRotation(followed->Position() + targetOffset, WishedRotation());
  }
  motorEnabled = true;
  wallConstrainZoom = zoomLimits.y;
  desiredZoom = currentZoom = targetZoom = initialZoom;
  Pivot().SetLocalPosition(kForward * targetZoom + pivotOffset);
  cursorLock = Cursor::GetLockMode();
}

void CameraMotorTypeAdventure::UpdateMotor() {
  if (allowOrbitInput && Steer(orbitInput)) {
    orbitInputTime = Time::Now();
    recoverSpeedX = recoverSpeedY = 0;
  }
  const Handle<Transform> followed = target.GetTransform(gameObject());
  if (followed && autoRepositionBehind && Time::Now() > orbitInputTime + autoRepositionTimeout)
    RecoverBehind(*followed);
  LimitAngles();
  if (!followed) return;

  const Handle<CameraController> camera = HookCamera::Get<CameraController>();
  const float smoothTime = camera ? camera->cameraSmoothTime.positionDuration : 0.1f;
  Transform& rig = transform();
  rig.SetPositionAndRotation(
      SmoothDamp(rig.Position(), followed->TransformPoint(targetOffset), velocityPosition, smoothTime, Time::Delta()),
      Lerp(rig.Rotation(), WishedRotation(), Time::Delta() * orbitSpeed));
  UpdateZoom();
}

void CameraMotorTypeAdventure::RecoverBehind(const Transform& followed) {
  const Vector3 angles = followed.EulerAngles();
  targetRotationX = SmoothDampAngle(targetRotationX, angles.y + 180, recoverSpeedX, autoRepositionSpeed, Time::Delta());
  targetRotationY = SmoothDampAngle(targetRotationY, angles.x, recoverSpeedY, autoRepositionSpeed, Time::Delta());
}

void CameraMotorTypeAdventure::UpdateZoom() {
  // In a pause the wheel scrolls the open window.
  if (allowZoom && Time::Scale() > 0) {
    desiredZoom = Clamp(desiredZoom - Input::GetAxis(INPUT_MOUSE_W) * zoomSensitivity, zoomLimits.x, zoomLimits.y);
  }
  currentZoom = std::min(std::max(zoomLimits.x, desiredZoom), wallConstrainZoom);
  targetZoom = Lerp(targetZoom, currentZoom, Time::Delta() * zoomSpeed);
  Pivot().SetLocalPosition(kForward * targetZoom + pivotOffset);
}

void CameraMotorTypeAdventure::FixedUpdate() {
  wallConstrainZoom = zoomLimits.y;
  if (!motorEnabled || !avoidWallClip || !HookCamera::Instance()) return;
  const Vector3 direction = transform().Forward();
  const Ray ray{transform().Position() + direction * wallClipRadius, direction};
  wallConstrainZoom = Clamp(Sweep(ray, wallClipRadius, zoomLimits.y) + wallClipRadius, zoomLimits.x, zoomLimits.y);
}

Vector3 CameraMotorTypeAdventure::GetPosition(CameraController&, bool) {
  crampedShare = 0;
  const Vector3 wished = Pivot().Position();
  const Handle<Transform> followed = avoidWallClip && stopAtWalls ? target.GetTransform(gameObject()) : nullptr;
  if (!followed) return wished;
  // From the target itself, since the rig trails it and cuts corners.
  const Vector3 from = followed->TransformPoint(targetOffset);
  Ray ray{from, Normalized(wished - from)};
  float length = Distance(from, wished);
  float room = Sweep(ray, wallClipRadius / 2, length);
  if (room == kInfinity) return wished;
  // Under a roof or boughs the way back at the target's own height may be free.
  const Vector3 level = from + Flat(wished - from);
  if (const Ray under{from, Normalized(level - from)}; under.direction != kZero && room < length) {
    const float roomUnder = Sweep(under, wallClipRadius / 2, Distance(from, level));
    if (roomUnder > room) {
      ray = under;
      length = Distance(from, level);
      room = std::min(roomUnder, length);
    }
  }
  crampedShare = 0;
  if (room >= length) return lastPosition = ray.GetPoint(length);
  const float lift = SmoothStep(kCrampedLift, 0, room / std::min(kCramped, length));
  crampedShare = lift / kCrampedLift;
  lookedAt = from;
  const Vector3 raised = ray.GetPoint(room) + kUp * lift;
  const Ray upward{from, Normalized(raised - from)};
  lastPosition = MoveTowards(from, raised, Sweep(upward, wallClipRadius / 2, Distance(from, raised)));
  return lastPosition;
}

Vector3 CameraMotorTypeAdventure::GetDirection(CameraController&, bool) {
  const Vector3 behind = -transform().Forward();
  // Risen over the target's head, the camera would lose it below the picture.
  const Vector3 toTarget = Normalized(lookedAt - lastPosition);
  if (crampedShare <= 0 || toTarget == kZero) return behind;
  return Slerp(behind, toTarget, crampedShare);
}

float CameraMotorTypeAdventure::Sweep(const Ray& ray, float radius, float length) {
  const Handle<Transform> followed = target.GetTransform(gameObject());
  const QueryFilter filter{wallClipLayerMask, QueryTriggerInteraction::Ignore};
  for (const RaycastHit& hit : Physics::SphereCastAll(ray, radius, hitsBuffer, length, filter)) {
    if (!followed || !hit.collider->transform().IsChildOf(*followed)) return hit.distance;
  }
  return kInfinity;
}

QUORVEL_REGISTER(CameraMotorTypeAdventure);

}  // namespace quorvel
