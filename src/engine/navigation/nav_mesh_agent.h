#pragma once

#include <memory>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"

namespace quorvel {

class Walker;

/// Walks its object over the navigation mesh to a destination, round other agents. It moves after `Update` and the
/// routines, before animation. Disabling it drops its path, and the calls below then do nothing.
class NavMeshAgent final : public Component, public IWalker {
public:
  float radius = 0.5f;  ///< The room that it claims among other agents.
  float height = 2;
  float baseOffset = 0;  ///< From the ground up to its object's position.
  float speed = 3.5f;
  float acceleration = 8;
  float angularSpeed = 120;    ///< Degrees a second.
  float stoppingDistance = 0;  ///< It halts this far from the end of its path.
  bool isStopped = false;      ///< It brakes and waits, and keeps its path.
  bool updatePosition = true;  ///< Off, something else moves the object, and other agents merely avoid it.
  bool updateRotation = true;  ///< It turns to where it goes.
  bool updateUpAxis = true;    ///< It keeps the object upright.

  NavMeshAgent();
  ~NavMeshAgent() override;

  static void Describe(TypeBuilder<NavMeshAgent>& type);
  void OnEnable() override;
  void OnDisable() override;

  /// Cheap enough for every frame: a path is searched only once the point has really moved, within a few frames, and
  /// until then the old one is followed. False when the agent is not on the mesh.
  bool SetDestination(const Vector3& point);
  /// Goes where `path` leads, and has its own path when the call returns.
  bool SetPath(const NavMeshPath& path);
  /// Puts it on the mesh near `point`, from where it goes on to its destination. False when there is no mesh there.
  bool Warp(const Vector3& point);
  /// As far as the mesh allows.
  void Move(const Vector3& offset);

  bool IsOnNavMesh() const;
  bool IsOnOffMeshLink() const;
  bool PathPending() const;
  /// False again once it has reached the very end.
  bool HasPath() const;
  NavMeshPathStatus PathStatus() const;
  /// Along the path. Without one it is 0, or infinite while one is pending.
  float RemainingDistance() const;
  Vector3 Velocity() const;
  /// What it is accelerating towards.
  Vector3 DesiredVelocity() const;

private:
  std::unique_ptr<Walker> walker_;
};

}  // namespace quorvel
