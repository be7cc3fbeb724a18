/*
 * Moves enemies after the player or round a patrol, measures the distance to the player and
 * removes objects after a set time. The chase and the distance check both find the player by tag
 * and keep the handle. The patrol works hand in hand with PathAgent: it sets the destination and
 * is called back before each search.
 */
#include "core/variables/variables_manager.h"
#include "engine/scene/scene.h"
#include "game/services/path_agent.h"

namespace quorvel {
namespace {

// Throws instead of returning an empty handle, so callers run it inside TryStep.
Handle<GameObject> RequirePlayer() {
  const Handle<GameObject> player = FindWithTag("Player");
  if (!player) throw Error("no object is tagged \"Player\"");
  return player;
}

/// Sends its navigation agent after the player.
class AI final : public Component {
public:
  Handle<GameObject> player;
  Handle<NavMeshAgent> agent;
  float RefreshRate = 1;  ///< Seconds.

  static void Describe(TypeBuilder<AI>& type) { type.Field("RefreshRate", &AI::RefreshRate); }

  void Start() override {
    agent = GetComponent<NavMeshAgent>();
    TryStep(*this, [&] { player = RequirePlayer(); });
    // OnEnable starts nothing while player is empty, so a call that came before the lookup above
    // has to be made up for here. The IsRunning test there keeps a second chase from starting.
    OnEnable();
  }

  /// A mob that comes back from a pool takes up the chase again.
  void OnEnable() override {
    if (player && !chase_.IsRunning()) chase_ = StartRoutine(Chase());
  }

private:
  Routine Chase() {
    while (player) {
      // The position is read afresh on each round, since the player moves between them. The loop
      // ends once the player is gone.
      TryStep(*this, [&] { agent->SetDestination(player->transform().Position()); });
      co_yield Seconds(RefreshRate);
    }
  }

  RoutineHandle chase_;
};
QUORVEL_REGISTER(AI);

/// Leads its `PathAgent` round the targets.
class PatrolExample final : public Component {
public:
  std::vector<Handle<Transform>> targets;
  int index = 0;

  static void Describe(TypeBuilder<PatrolExample>& type) {
    type.Field("targets", &PatrolExample::targets);
    type.Field("index", &PatrolExample::index);
  }

  void OnEnable() override {
    ai_ = GetComponent<PathAgent>();
    if (ai_) ai_->onSearchPath.Listen(*this, &PatrolExample::Update);
  }

  void OnDisable() override {
    if (ai_) ai_->onSearchPath.Forget(*this);
  }

  void Update() override {
    if (targets.empty() || !ai_) return;
    // SearchPath raises onSearchPath, which runs Update again from inside this one. PathPending is
    // true during that inner call, so it does not advance a second time.
    const bool advances = ai_->ReachedEndOfPath() && !ai_->PathPending();
    // With three targets, an advance from 2 gives 3 % 3 = 0. A negative index becomes 0, and one
    // beyond the end is wrapped into the list.
    index = std::max(index + (advances ? 1 : 0), 0) % static_cast<int>(targets.size());
    ai_->destination = targets[index]->Position();
    if (advances) ai_->SearchPath();
  }

private:
  Handle<PathAgent> ai_;
};
QUORVEL_REGISTER(PatrolExample);

/// On request, writes how far the player is into its object's local variable "Distance".
class CheckDist final : public Component {
public:
  float distance = 0;

  static void Describe(TypeBuilder<CheckDist>& type) {
    type.Operation("StartCHeckRoutine", &CheckDist::StartCHeckRoutine);
    type.Reading("distance", &CheckDist::distance);
  }

  void OnEnable() override { player_ = FindWithTag("Player"); }

  void StartCHeckRoutine() {
    TryStep(*this, [&] {
      // Looks again for a player who was not there at OnEnable. If there is still none, the error
      // comes before the assignment, and distance and the variable keep their last values.
      if (!player_) player_ = RequirePlayer();
      distance = Distance(transform().Position(), player_->transform().Position());
      VariablesManager::SetLocal(gameObject(), "Distance", distance);
    });
  }

private:
  Handle<GameObject> player_;
};
QUORVEL_REGISTER(CheckDist);

class TimedDestroy final : public Component {
public:
  static constexpr float kLifetime = 70;  ///< Seconds.

  void Start() override { Destroy(gameObject(), kLifetime); }
};
QUORVEL_REGISTER(TimedDestroy);

}  // namespace
}  // namespace quorvel
