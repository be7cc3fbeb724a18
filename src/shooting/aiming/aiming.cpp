/*
 * Works out, for each way of aiming, where casts and projectiles start and where they go, and
 * turns and pitches the shooter to match. An Update generally checks the camera or pointer it
 * needs, takes both origins from the muzzle, then sets the aim vector. Some ways move the cast
 * origin afterwards. The vector is a world point or a direction depending on aimTo, and
 * GetAimingPosition turns either into a point.
 */
#include "shooting/aiming/aiming.h"

#include "characters/character/character.h"
#include "core/services/pointer_ray.h"
#include "engine/base/log.h"
#include "shooting/aiming/weapon_muzzle.h"
#include "shooting/shooter/character_shooter.h"

namespace quorvel::shooter {
namespace {

/// Nothing without a camera.
std::optional<Ray> PointerRay() {
  const Handle<Camera> camera = HookCamera::Get<Camera>();
  return camera ? std::optional(camera->ScreenPointToRay(Input::MousePosition())) : std::nullopt;
}

}  // namespace

AimingBase::AimingBase(CharacterShooter& shooter, AimTo aimTo) : aimTo(aimTo), shooter(shooter) {}

Vector3 AimingBase::GetAimingPosition() const {
  // A direction is stretched from the muzzle: with the weapon at (0, 1, 0) and the vector (0, 0,
  // 5) the result is (0, 1, 1000).
  return aimTo == AimTo::Position ? aimToVector : pointShootingWeapon + Normalized(aimToVector) * kFarAway;
}

float AimingBase::GetPitch(const Vector3& worldDirection) const {
  const Transform& body = shooter->transform();
  // Removing the sideways part leaves only the tilt, so a target off to one side does not distort
  // the angle. Straight up or down still counts as in front, since its dot product is 0.
  const Vector3 upright = ProjectOnPlane(worldDirection, body.Right());
  return Dot(upright, body.Forward()) < 0 ? 0 : SignedAngle(body.Forward(), upright, body.Right());
}

Handle<WeaponMuzzle> AimingBase::StartAtMuzzle() {
  if (shooter->muzzle) {
    // Both origins are overwritten here, so a caller that wants another cast origin must set it
    // after this call.
    pointShootingRaycast = pointShootingWeapon = shooter->muzzle->GetPosition();
  } else {
    LogError("<b>Shooter Module Error:</b> Weapon does not have a muzzle component");
  }
  return shooter->muzzle;
}

Transform& AimingBase::ShootingAnchor() const {
  const Handle<Transform> chest = FindBone(shooter->animator, HumanBodyBones::Chest);
  return chest ? *chest : shooter->transform();
}

void AimingBase::Face(Facing facing) const {
  // A shooter without a character, such as a turret, has no facing to override.
  if (shooter->character) shooter->character->characterLocomotion.overrideFaceDirection = facing;
}

void AimingBase::FacePoint(const Vector3& point) const {
  if (!shooter->character) return;
  Face(Facing::Target);
  TargetPosition& target = shooter->character->characterLocomotion.overrideFaceDirectionTarget;
  target.target = PositionTarget::Position;
  target.targetPosition = point;
}

void AimingBase::PitchTowards(const Vector3& worldDirection) const { shooter->SetPitch(GetPitch(worldDirection)); }

void AimingBase::AimAlong(const Vector3& direction) {
  // The vector's length is the range: 50 for ammunition with a distance of 50, and 1 when none is
  // loaded.
  aimToVector = Normalized(direction) * (shooter->currentAmmo ? shooter->currentAmmo->distance : 1);
}

bool AimingCameraDirection::Update() {
  const Handle<Camera> camera = HookCamera::Get<Camera>();
  if (!camera) return false;
  Face(Facing::CameraDirection);
  PitchTowards(camera->transform().Forward());
  if (!StartAtMuzzle()) return false;
  // Replaces the muzzle as the cast origin, so casts follow the line of sight while projectiles
  // still leave the weapon.
  pointShootingRaycast = camera->transform().Position();
  aimToVector = camera->transform().Forward();
  return true;
}

void AimingAtTarget::UpdateAimToVectorFromTarget() {
  const Handle<Transform> aimed = target.GetTransform(shooter->gameObject());
  // With no object to aim at, the point is one unit ahead of the anchor.
  aimToVector = aimed ? aimed->Position() : ShootingAnchor().Position() + ShootingAnchor().Forward();
  if (const auto capsule = aimed ? aimed->GetComponent<CharacterController>() : nullptr) {
    // A capsule 1.8 high raises the point by 1.2.
    aimToVector.y += capsule->height * 2 / 3;
  }
}

bool AimingAtTarget::Update() {
  if (!StartAtMuzzle()) return false;
  // This call is virtual: the variant that stays on a fixed point overrides it with nothing, and
  // so keeps the point from its constructor.
  UpdateAimToVectorFromTarget();
  FacePoint(aimToVector);
  PitchTowards(aimToVector - ShootingAnchor().Position());
  return true;
}

bool AimingGroundFloor::Update() {
  const std::optional<Ray> pointer = PointerRay();
  if (!pointer) return false;
  Face(Facing::GroundPlaneCursor);
  // When the ray hits nothing, the point from the last hit stays in use. Trigger colliders are
  // ignored.
  if (const auto hit = Physics::Raycast(*pointer, kInfinity, {kAllLayers, QueryTriggerInteraction::Ignore})) {
    aimToVector = hit->point;
  }
  if (!StartAtMuzzle()) return false;
  PitchTowards(aimToVector - pointShootingWeapon);
  return true;
}

bool AimingGroundPlane::Update() {
  const std::optional<Ray> pointer = PointerRay();
  if (!pointer) return false;
  Face(Facing::GroundPlaneCursor);
  if (!StartAtMuzzle()) return false;
  const Vector3 feet = shooter->transform().Position();
  const std::optional<float> reach = pointer->DistanceToPlane(feet, kUp);
  // The pointer is taken on the level plane through the feet. With feet at the origin, a point at
  // (3, 0, 4) and a range of 50, the vector is (30, 0, 40).
  AimAlong(reach ? Flat(pointer->GetPoint(*reach) - feet) : kZero);
  PitchTowards(aimToVector);
  return true;
}

bool AimingMuzzleForward::Update() {
  const Handle<WeaponMuzzle> muzzle = StartAtMuzzle();
  if (!muzzle) return false;
  // Here the shot follows the weapon rather than the weapon following an aim, so the body is not
  // bent.
  shooter->SetPitch(0);
  AimAlong(muzzle->GetDirection());
  return true;
}

bool AimingSideScrollPlane::Update() {
  const std::optional<Ray> pointer = PointerRay();
  // Without a pointer the muzzle is not asked for, so no muzzle error is logged in that case.
  const Handle<WeaponMuzzle> muzzle = pointer ? StartAtMuzzle() : nullptr;
  if (!muzzle) return false;
  const Vector3 normal = coordinates == Coordinates::XY ? kForward : kRight;
  const Vector3 along = coordinates == Coordinates::XY ? kRight : kForward;
  const Vector3 feet = shooter->transform().Position();
  // Drops the muzzle's offset from the plane. In XY with the feet at z = 2, a muzzle at (1, 1.5,
  // 2.3) casts from (1, 1.5, 2), while projectiles still start at the muzzle.
  pointShootingRaycast = feet + ProjectOnPlane(pointShootingWeapon - feet, normal);

  const std::optional<float> reach = pointer->DistanceToPlane(feet, normal);
  // A view ray that does not meet the plane gives no point, so the weapon's own direction is used.
  const Vector3 direction = reach ? pointer->GetPoint(*reach) - pointShootingRaycast : muzzle->GetDirection();
  PitchTowards(direction);
  AimAlong(direction);
  // Only the side matters for facing, so the point is one unit from the feet along the plane,
  // whatever the pitch.
  FacePoint(Dot(direction, along) > 0 ? feet + along : feet - along);
  return true;
}

}  // namespace quorvel::shooter
