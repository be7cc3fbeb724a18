#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include "engine/navigation/baking/nav_graph.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/steering/avoidance.h"

namespace quorvel {

/// An agent's place on the mesh and its way across it.
class Walker {
public:
  explicit Walker(NavMeshAgent& agent) : agent_(agent) {}

  /// Catches up with changes of the mesh and with moves of the object by others. False when it is off the mesh; all
  /// that moves or searches needs it to be on.
  bool Locate();
  bool Warp(const Vector3& point);
  void Leave();

  void Aim(const Vector3& goal);
  void DropGoal();
  /// Finds the pending path, and tells the effort.
  int Search();

  // A frame: what it would like to do, then what the crowd lets it.
  Avoidance::Member Steer(float deltaTime);
  void Advance(const Avoidance::Advice& advice, float deltaTime);
  void Shove(const Vector3& offset);

  bool IsPending() const { return pending_; }
  bool HasPath() const { return hasPath_; }
  bool IsOnLink() const { return linkEnd_.has_value(); }
  NavMeshPathStatus Status() const { return status_; }
  const Vector3& Velocity() const { return velocity_; }
  const Vector3& Wish() const { return wish_; }
  float RemainingDistance() const;

private:
  bool Place(const Vector3& point);
  Vector3 FollowCorners(float deltaTime);
  void CrossLink(float deltaTime);
  void Slide(const Vector3& offset, float climb);
  void Show();
  void Turn(float deltaTime);

  NavMeshAgent& agent_;
  NavGraph* graph_ = nullptr;
  dtPathCorridor corridor_;
  int meshVersion_ = 0;
  bool placed_ = false;
  bool settled_ = false;  // `position_` has reached the ground's height.
  Vector3 position_;      // On the ground, where the corridor's is on the mesh.
  Vector3 shown_;         // Where the object was when it last looked.
  Vector3 velocity_, wish_;
  float speedLimit_ = kInfinity, wayToGo_ = 0;

  std::optional<Vector3> goal_;
  Vector3 searchedGoal_;
  NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
  bool pending_ = false, hasPath_ = false;
  std::optional<Vector3> linkEnd_;
};

}  // namespace quorvel
