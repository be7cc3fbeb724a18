#pragma once

#include "characters/locomotion/character_locomotion.h"
#include "core/variables/targets.h"

namespace quorvel::shooter {

class CharacterShooter;
class WeaponMuzzle;

struct ShootData {
  Vector3 originRaycast;  ///< Where casts start.
  Vector3 originWeapon;   ///< Where projectiles, trails and effects start.
  Vector3 destination;
};

/// A way of aiming. Each frame it finds where shots start and go, and turns and bends the character towards that.
class AimingBase {
public:
  enum class AimTo { Direction, Position };

  static constexpr float kFarAway = 1000;  ///< Metres to the point that stands for a direction.

  Vector3 pointShootingRaycast;
  Vector3 pointShootingWeapon;
  const AimTo aimTo;
  Vector3 aimToVector;

  virtual ~AimingBase() = default;

  /// False when the muzzle or the camera that it needs is missing.
  virtual bool Update() = 0;
  /// Lets the character face as it did before.
  void Stop() const { Face(Facing::None); }

  Vector3 GetAimingPosition() const;
  /// Degrees about the shooter's right axis; 0 for a direction behind it.
  float GetPitch(const Vector3& worldDirection) const;

protected:
  using Facing = CharacterLocomotion::OVERRIDE_FACE_DIRECTION;

  AimingBase(CharacterShooter& shooter, AimTo aimTo);

  /// Starts casts and projectiles at the muzzle. Without one it logs an error and gives nothing.
  Handle<WeaponMuzzle> StartAtMuzzle();
  /// The character's chest, or the turret itself.
  Transform& ShootingAnchor() const;
  void Face(Facing facing) const;
  void FacePoint(const Vector3& point) const;
  void PitchTowards(const Vector3& worldDirection) const;
  /// Aims that way, as far as the ammunition reaches.
  void AimAlong(const Vector3& direction);

  Handle<CharacterShooter> shooter;
};

/// Casts start at the camera and go where it looks; projectiles fly parallel to that.
class AimingCameraDirection final : public AimingBase {
public:
  explicit AimingCameraDirection(CharacterShooter& shooter) : AimingBase(shooter, AimTo::Direction) {}
  bool Update() override;
};

/// Follows an object, at the chest of one that has a capsule controller. The shooter is the target's invoker.
class AimingAtTarget : public AimingBase {
public:
  AimingAtTarget(CharacterShooter& shooter, const TargetGameObject& target)
      : AimingBase(shooter, AimTo::Position), target(target) {}
  bool Update() override;

protected:
  virtual void UpdateAimToVectorFromTarget();

private:
  TargetGameObject target;
};

/// Stays on the point where the object was when aiming began.
class AimingAtPosition final : public AimingAtTarget {
public:
  AimingAtPosition(CharacterShooter& shooter, const TargetGameObject& target) : AimingAtTarget(shooter, target) {
    AimingAtTarget::UpdateAimToVectorFromTarget();
  }

protected:
  void UpdateAimToVectorFromTarget() override {}
};

/// At whatever is under the pointer.
class AimingGroundFloor final : public AimingBase {
public:
  explicit AimingGroundFloor(CharacterShooter& shooter) : AimingBase(shooter, AimTo::Position) {}
  bool Update() override;
};

/// Level, towards the pointer.
class AimingGroundPlane final : public AimingBase {
public:
  explicit AimingGroundPlane(CharacterShooter& shooter) : AimingBase(shooter, AimTo::Direction) {}
  bool Update() override;
};

class AimingMuzzleForward final : public AimingBase {
public:
  explicit AimingMuzzleForward(CharacterShooter& shooter) : AimingBase(shooter, AimTo::Direction) {}
  bool Update() override;
};

/// Towards the pointer, within the upright plane that the shooter stands in.
class AimingSideScrollPlane final : public AimingBase {
public:
  enum class Coordinates { XY, YZ };

  AimingSideScrollPlane(CharacterShooter& shooter, Coordinates coordinates)
      : AimingBase(shooter, AimTo::Direction), coordinates(coordinates) {}
  bool Update() override;

private:
  Coordinates coordinates;
};

}  // namespace quorvel::shooter
