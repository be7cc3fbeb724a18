#pragma once

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/event.h"

namespace quorvel {

/// Keeps its object on the way to `destination`, searching anew at intervals. The object's `NavMeshAgent` does the
/// walking; one is added where there is none.
class PathAgent final : public Component {
public:
  std::optional<Vector3> destination;
  float repathRate = 0.5f;          ///< Seconds between searches.
  float endReachedDistance = 0.2f;  ///< Beyond the walking agent's stopping distance.
  Event<> onSearchPath;             ///< Before each search: the last chance to set `destination`.

  static void Describe(TypeBuilder<PathAgent>& type);
  void Awake() override { agent_ = gameObject().GetOrAddComponent<NavMeshAgent>(); }
  void Update() override;

  void SearchPath();
  bool PathPending() const { return searching_ || agent_->PathPending(); }
  bool ReachedEndOfPath() const;

private:
  Handle<NavMeshAgent> agent_;
  float nextSearch_ = 0;
  bool searching_ = false;
  bool hasSearched_ = false;
};

}  // namespace quorvel
