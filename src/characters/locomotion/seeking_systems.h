#pragma once

#include "characters/locomotion/locomotion_system.h"
#include "engine/navigation/nav_mesh.h"

namespace quorvel {

/// The base of the systems that go to a place: over the navigation mesh, or else in a straight line.
class SeekingLocomotion : public ILocomotionSystem {
public:
  using ILocomotionSystem::ILocomotionSystem;

protected:
  /// Never past the goal.
  void WalkStraightTo(const Vector3& goal);
  /// Lets the agent move and turn the character in this frame.
  void DriveAgent(NavMeshAgent& agent);
  void UpdateNavmeshAnimationConstraints(NavMeshAgent& agent) const;

  bool usingNavmesh = false;
};

/// Walks to a point.
class LocomotionSystemTarget final : public SeekingLocomotion {
public:
  using SeekingLocomotion::SeekingLocomotion;

  void SetTarget(const Vector3& position, TargetRotation rotation, float threshold, ArrivalCallback callback);
  Mover Update() override;

private:
  void UpdateOnNavmesh(NavMeshAgent& agent);
  /// Stops within the threshold, and turns towards the end facing just outside it. False while it is farther off.
  bool Approach(float distance);
  void Stopping();
  TargetRotation EndFacing() const;

  bool move = false;
  NavMeshPath path;
  Vector3 targetPosition;
  TargetRotation targetRotation;
  float stopThreshold = 0;
  ArrivalCallback onFinishCallback;
};

/// Keeps within a ring around something that moves.
class LocomotionSystemFollow final : public SeekingLocomotion {
public:
  using SeekingLocomotion::SeekingLocomotion;

  void SetFollow(Handle<Transform> target, float min, float max);
  Mover Update() override;

private:
  bool isFollowing = false;
  Handle<Transform> targetTransform;
  float minRadius = 0;
  float maxRadius = 0;
};

}  // namespace quorvel
