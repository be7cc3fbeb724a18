/*
 * Walks the character to a point or keeps it near a moving target, by steering the navigation
 * agent or by pushing the capsule straight ahead. A wish picks the route in `SetTarget` or
 * `SetFollow`, and each `Update` then carries it on. The agent is set up anew in each frame that
 * it drives, while a straight walk turns it off so that two movers do not compete. A walk to a
 * point ends in `Stopping`, whose callback may at once ask for another.
 */
#include "characters/locomotion/seeking_systems.h"

#include "engine/navigation/nav_mesh_agent.h"

namespace quorvel {
namespace {

// Metres.
constexpr float SLOW_THRESHOLD = 1;
constexpr float STOP_THRESHOLD = 0.05f;
constexpr float kSnapToMesh = 1;

}  // namespace

void SeekingLocomotion::WalkStraightTo(const Vector3& goal) {
  DisableAgent();
  // Height is left out; the vertical speed in `MoveCapsule` deals with that.
  const Vector3 way = Flat(goal - transform.Position());
  Vector3 direction = Normalized(way);
  float speed = CalculateSpeed(direction);
  // At 4 m/s a frame of 0.02 s covers 0.08 m; with 0.05 m left, the speed drops to 2.5 to land on
  // the goal. A frame of zero length fails the test, so nothing is divided by zero.
  if (speed * Time::Delta() > Length(way)) speed = Length(way) / Time::Delta();
  Quaternion rotation = UpdateRotation(direction);
  UpdateAnimationConstraints(direction, rotation);
  MoveCapsule(Flat(direction) * speed);
  Turn(rotation);
}

void SeekingLocomotion::DriveAgent(NavMeshAgent& agent) {
  agent.SetEnabled(true);
  agent.updatePosition = agent.updateUpAxis = agent.updateRotation = true;
  // Lifts a stop left by `KEEP_POSITION` in the frame before, which is why the constraints must be
  // applied after this.
  agent.isStopped = false;
  // The forward way is no angle off, so the slowing for turns drops out.
  agent.speed = CalculateSpeed(transform.Forward());
  agent.angularSpeed = locomotion.angularSpeed;
  aimDirection = movementDirection = transform.Forward();
}

void SeekingLocomotion::UpdateNavmeshAnimationConstraints(NavMeshAgent& agent) const {
  if (locomotion.animatorConstraint == Constraint::KEEP_MOVEMENT && agent.Velocity() == kZero) {
    agent.Move(transform.Forward() * agent.speed * Time::Delta());
  } else if (locomotion.animatorConstraint == Constraint::KEEP_POSITION) {
    agent.isStopped = true;
  }
}

void LocomotionSystemTarget::SetTarget(const Vector3& position, TargetRotation rotation, float threshold,
                                       ArrivalCallback callback) {
  move = true;
  usingNavmesh = false;
  targetPosition = position;
  targetRotation = rotation;
  // With a threshold of 0, arrival would hang on a distance of exactly zero.
  stopThreshold = std::max(threshold, STOP_THRESHOLD);
  onFinishCallback = std::move(callback);
  if (!locomotion.canUseNavigationMesh) return;

  targetPosition = NavMesh::SamplePosition(position, kSnapToMesh).value_or(position);
  // Without a path the walk still goes ahead, in a straight line, since `usingNavmesh` is still
  // false. The same holds if the agent refuses the path below.
  if (!NavMesh::CalculatePath(transform.Position(), targetPosition, path)) return;
  DriveAgent(*locomotion.navmeshAgent);
  usingNavmesh = locomotion.navmeshAgent->SetPath(path);
}

ILocomotionSystem::Mover LocomotionSystemTarget::Update() {
  if (!move) {
    DisableAgent();
    usingNavmesh = false;
    MoveCapsule();
    Turn(UpdateRotation(transform.Forward()));
  } else if (usingNavmesh) {
    UpdateOnNavmesh(*locomotion.navmeshAgent);
    return Mover::NavigationMeshAgent;
  } else {
    WalkStraightTo(targetPosition);
    Approach(Length(Flat(targetPosition - transform.Position())));
  }
  return Mover::CharacterController;
}

void LocomotionSystemTarget::UpdateOnNavmesh(NavMeshAgent& agent) {
  DriveAgent(agent);
  UpdateNavmeshAnimationConstraints(agent);
  if (agent.PathPending()) return;
  // Where the goal is cut off, the end of the path is as near as it gets.
  if (!agent.HasPath()) return Stopping();
  // On a partial path the remaining distance leads to the path's end and not to the goal, so the
  // threshold is tested for complete paths only.
  if (agent.PathStatus() == NavMeshPathStatus::PathComplete && !Approach(agent.RemainingDistance())) {
    Turn(UpdateRotation(Flat(agent.DesiredVelocity())));
  }
}

bool LocomotionSystemTarget::Approach(float distance) {
  const float slowWithin = stopThreshold + SLOW_THRESHOLD;
  if (distance > slowWithin) return false;
  if (distance <= stopThreshold) {
    Stopping();
  } else {
    const Quaternion facing = EndFacing().value_or(UpdateRotation(transform.Forward()));
    // The share grows as the goal nears: with a threshold of 0.05 and 0.5 m to go, it is 1 - 0.5 /
    // 1.05, about 0.52 of the turn still left in this frame.
    Turn(Lerp(transform.Rotation(), facing, 1 - distance / slowWithin));
  }
  return true;
}

// `move` is cleared and the callback taken out of its member before it runs, so a `SetTarget` made
// inside it is not undone here.
void LocomotionSystemTarget::Stopping() {
  move = false;
  locomotion.HaltAgent();
  if (const TargetRotation facing = EndFacing()) Turn(*facing);
  // Last, since it may send the character on.
  if (const ArrivalCallback callback = std::exchange(onFinishCallback, nullptr)) callback();
}

TargetRotation LocomotionSystemTarget::EndFacing() const {
  return locomotion.faceDirection == Facing::MovementDirection ? targetRotation : std::nullopt;
}

void LocomotionSystemFollow::SetFollow(Handle<Transform> target, float min, float max) {
  targetTransform = target;
  minRadius = min;
  maxRadius = max;
  isFollowing = false;
  usingNavmesh = locomotion.canUseNavigationMesh;
}

ILocomotionSystem::Mover LocomotionSystemFollow::Update() {
  const Vector3 goal = targetTransform ? targetTransform->Position() : kZero;
  // Two radii keep it from starting and stopping at one edge. With 2 and 4, a character 3 m away
  // stays put if it stood and goes on if it was walking.
  isFollowing = targetTransform && Distance(transform.Position(), goal) > (isFollowing ? minRadius : maxRadius);

  if (!usingNavmesh) {
    if (isFollowing) {
      WalkStraightTo(goal);
    } else {
      MoveCapsule();
    }
    return Mover::CharacterController;
  }

  NavMeshAgent& agent = *locomotion.navmeshAgent;
  if (isFollowing) {
    DriveAgent(agent);
    // With no mesh within a metre of the target, the agent keeps its former destination.
    if (const std::optional<Vector3> point = NavMesh::SamplePosition(goal, kSnapToMesh)) agent.SetDestination(*point);
    UpdateNavmeshAnimationConstraints(agent);
  } else {
    agent.SetEnabled(true);
    agent.isStopped = true;
  }
  return Mover::NavigationMeshAgent;
}

}  // namespace quorvel
