#pragma once

#include "characters/locomotion/character_locomotion.h"
#include "engine/animation/animation_curve.h"

namespace quorvel {

/// One way of turning a wish into movement. Only `CharacterLocomotion` makes and steps these.
class ILocomotionSystem {
public:
  using Mover = CharacterLocomotion::LOCOMOTION_SYSTEM;

  Vector3 aimDirection;
  Vector3 movementDirection;
  float pivotSpeed = 0;
  bool isSliding = false;
  bool isDashing = false;

  explicit ILocomotionSystem(CharacterLocomotion& owner);
  virtual ~ILocomotionSystem() = default;

  /// Moves the capsule or steers the agent, and tells which.
  virtual Mover Update() = 0;

protected:
  using Facing = CharacterLocomotion::FACE_DIRECTION;
  using Constraint = CharacterLocomotion::ANIM_CONSTRAINT;

  /// Facing its way, the character loses up to half of its speed while it turns there.
  float CalculateSpeed(const Vector3& targetDirection) const;
  /// Updates the aim, and gives the rotation for this frame without applying it.
  Quaternion UpdateRotation(const Vector3& targetDirection);
  void UpdateAnimationConstraints(Vector3& targetDirection, Quaternion& targetRotation) const;

  /// One frame of `velocity` and of the character's vertical speed.
  void MoveCapsule(const Vector3& velocity = kZero) const;
  void Turn(const Quaternion& rotation) const;
  void DisableAgent() const;

  CharacterLocomotion& locomotion;
  Transform& transform;

private:
  Facing GetFaceDirection() const;
  /// Nothing when it has no reason to turn.
  std::optional<Vector3> FindAim(const Vector3& targetDirection) const;
};

/// The base of the systems that go along a direction, and so can slide, dash and follow curves.
class SteeredLocomotion : public ILocomotionSystem {
public:
  using ILocomotionSystem::ILocomotionSystem;

  struct RootMove {
    float impulse, duration, gravityInfluence;
    AnimationCurve forward, sides, vertical;
  };

  Vector3 desiredDirection;

  void Dash(const Vector3& direction, float impulse, float duration, float drag);
  void RootMovement(RootMove move);

protected:
  /// Moves by `velocity` and turns to `rotation`, as far as a slope, a dash or a root movement lets it.
  void Advance(const Vector3& velocity, const Quaternion& rotation);

private:
  void UpdateDash();
  void UpdateSliding();
  void UpdateRootMovement();

  float slidingValue = 0;
  float slidingSpeed = 0;

  Vector3 dashVelocity;
  double dashHoldsUntil = 0;
  float dashDrag = 0;

  std::optional<RootMove> rootMove;
  double rootMoveStartTime = 0;
  Vector3 rootMoveDone;
};

class LocomotionSystemDirectional final : public SteeredLocomotion {
public:
  using SteeredLocomotion::SteeredLocomotion;
  Mover Update() override;
};

class LocomotionSystemTank final : public SteeredLocomotion {
public:
  using SteeredLocomotion::SteeredLocomotion;
  float rotationY = 0;
  Mover Update() override;
};

/// Turns in place.
class LocomotionSystemRotation final : public ILocomotionSystem {
public:
  using ILocomotionSystem::ILocomotionSystem;
  Vector3 desiredDirection;
  Mover Update() override;
};

}  // namespace quorvel
