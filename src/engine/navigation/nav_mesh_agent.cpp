/*
 * Moves the enabled agents once a frame as one crowd, and passes an agent's calls on to its
 * walker. `StepCrowd` first sets aside those that are off the mesh, then searches paths within a
 * budget, then collects every wish before it moves anyone. Agents join and leave the shared list
 * as they are enabled and disabled; it holds plain pointers to walkers that the agents own.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/navigation/steering/walker.h"
#include "engine/physics/collider_set.h"
#include "engine/scene/frame.h"

namespace quorvel {
namespace {

/// Polygons that a frame's searches may visit, about a third of a millisecond; the other agents wait their turn.
constexpr int kSearchBudget = 2000;

// `placed` is refilled each frame from `enabled`. `nextToSearch` lives on, so that searches resume
// after the walker last looked at.
struct Crowd {
  std::vector<Walker*> enabled, placed;
  Avoidance avoidance;
  size_t nextToSearch = 0;
};
PerRun<Crowd> crowd;

void SearchPaths() {
  int budget = kSearchBudget;
  // One round at most. The last search may overrun: with 10 left of the budget, one that costs 500
  // still runs.
  for (size_t left = crowd->placed.size(); left > 0 && budget > 0; --left) {
    Walker& walker = *crowd->placed[crowd->nextToSearch++ % crowd->placed.size()];
    if (walker.IsPending()) budget -= walker.Search();
  }
}

void StepCrowd() {
  auto& [enabled, placed, avoidance, nextToSearch] = *crowd;
  placed.clear();
  for (Walker* walker : enabled) {
    if (walker->Locate()) placed.push_back(walker);
  }
  SearchPaths();
  // Searches go on while time stands still, but steering divides by the time step.
  if (placed.empty() || Time::Delta() == 0) return;

  avoidance.members.clear();
  for (Walker* walker : placed) avoidance.members.push_back(walker->Steer(Time::Delta()));
  avoidance.Sort();
  // `members` and `placed` share their indices. Nobody moves until all have wished, so that the
  // advice rests on one state of the crowd.
  for (size_t i = 0; i < placed.size(); ++i) placed[i]->Advance(avoidance.Advise(i), Time::Delta());
}

const FrameHook stepCrowd(FramePhase::Navigation, &StepCrowd);

}  // namespace

NavMeshAgent::NavMeshAgent() : walker_(std::make_unique<Walker>(*this)) {}
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& type) {
  type.Field("radius", &NavMeshAgent::radius)
      .Field("height", &NavMeshAgent::height)
      .Field("baseOffset", &NavMeshAgent::baseOffset)
      .Field("speed", &NavMeshAgent::speed)
      .Field("acceleration", &NavMeshAgent::acceleration)
      .Field("angularSpeed", &NavMeshAgent::angularSpeed)
      .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
      .Field("isStopped", &NavMeshAgent::isStopped)
      .Field("updatePosition", &NavMeshAgent::updatePosition)
      .Field("updateRotation", &NavMeshAgent::updateRotation)
      .Field("updateUpAxis", &NavMeshAgent::updateUpAxis)
      .Reading("hasPath", &NavMeshAgent::HasPath)
      .Reading("pathStatus", &NavMeshAgent::PathStatus)
      .Reading("remainingDistance", &NavMeshAgent::RemainingDistance)
      .Reading("velocity", &NavMeshAgent::Velocity);
}

void NavMeshAgent::OnEnable() {
  crowd->enabled.push_back(walker_.get());
  ColliderSet::Get().Reattach(gameObject());
}

void NavMeshAgent::OnDisable() {
  std::erase(crowd->enabled, walker_.get());
  walker_->Leave();
}

bool NavMeshAgent::SetDestination(const Vector3& point) {
  if (!IsFinite(point) || !IsOnNavMesh()) return false;
  walker_->Aim(point);
  return true;
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
  if (path.status == NavMeshPathStatus::PathInvalid || !SetDestination(path.goal)) return false;
  // Of `path` only the goal is used. The search runs at once, outside the frame's budget, unless
  // the present path still serves.
  if (walker_->IsPending()) walker_->Search();
  return true;
}

bool NavMeshAgent::Warp(const Vector3& point) { return IsActiveAndEnabled() && walker_->Warp(point); }

void NavMeshAgent::Move(const Vector3& offset) {
  if (IsFinite(offset) && IsOnNavMesh()) walker_->Shove(offset);
}

// Not a mere query: `Locate` may put the walker down anew and drop its path.
bool NavMeshAgent::IsOnNavMesh() const { return IsActiveAndEnabled() && walker_->Locate(); }
bool NavMeshAgent::IsOnOffMeshLink() const { return walker_->IsOnLink(); }
bool NavMeshAgent::PathPending() const { return walker_->IsPending(); }
bool NavMeshAgent::HasPath() const { return walker_->HasPath(); }
NavMeshPathStatus NavMeshAgent::PathStatus() const { return walker_->Status(); }
Vector3 NavMeshAgent::Velocity() const { return walker_->Velocity(); }
Vector3 NavMeshAgent::DesiredVelocity() const { return walker_->Wish(); }

float NavMeshAgent::RemainingDistance() const {
  // The order matters: `Locate`, called by the first test, can clear the path that the second asks
  // about.
  if (IsOnNavMesh() && HasPath()) return walker_->RemainingDistance();
  return PathPending() ? kInfinity : 0;
}

QUORVEL_REGISTER(NavMeshAgent);

}  // namespace quorvel
