/*
 * Repeats path searches at intervals and lets listeners choose the destination just before each
 * one.
 */
#include "game/services/path_agent.h"

namespace quorvel {

void PathAgent::Describe(TypeBuilder<PathAgent>& type) {
  type.Field("destination", &PathAgent::destination);
  type.Field("repathRate", &PathAgent::repathRate);
  type.Field("endReachedDistance", &PathAgent::endReachedDistance);
  type.Operation("SearchPath", &PathAgent::SearchPath);
}
QUORVEL_REGISTER(PathAgent);

void PathAgent::Update() {
  if (Time::Now() >= nextSearch_) SearchPath();
}

void PathAgent::SearchPath() {
  // A listener may call SearchPath itself; this stops it from recursing.
  if (searching_) return;
  nextSearch_ = Time::Now() + repathRate;
  searching_ = true;
  onSearchPath.Raise();
  searching_ = false;
  // Read after the event, so a destination set by a listener counts for this very search.
  hasSearched_ = destination && agent_->SetDestination(*destination);
}

bool PathAgent::ReachedEndOfPath() const {
  return hasSearched_ && agent_->RemainingDistance() <= agent_->stoppingDistance + endReachedDistance;
}

}  // namespace quorvel
