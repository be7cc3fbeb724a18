/*
 * Combines the time scales of the layers by taking the smallest, and applies it to the game clock
 * and the physics step.
 */
#include "core/services/time_manager.h"

namespace quorvel {
namespace {

constexpr float kFastest = 99;

}  // namespace

float TimeManager::TimeData::Get() const {
  return Approximately(duration, 0.0f) ? to : SmoothStep(from, to, (Time::Now() - startTime) / duration);
}

void TimeManager::SetTimeScale(float timeScale, int layer) {
  timeScales_[layer] = {.to = timeScale};
  Recalculate();
}

void TimeManager::SetSmoothTimeScale(float timeScale, float duration, int layer) {
  // A shorter change must not cut off the updates that a longer one still needs.
  iterateTime_ = std::max(iterateTime_, Time::Now() + duration);
  TimeData& data = timeScales_[layer];
  // `Get` runs before the assignment, so a change begun halfway through another starts from the
  // scale reached.
  data = {timeScale, data.Get(), duration, Time::Now()};
}

void TimeManager::Update() {
  if (Time::Now() <= iterateTime_) Recalculate();
}

void TimeManager::Recalculate() const {
  float scale = timeScales_.empty() ? 1 : kFastest;
  for (const auto& [layer, data] : timeScales_) scale = std::min(scale, data.Get());
  Time::SetScale(scale);
  // At scale 0.5 the step is 0.01 game seconds, which still lasts 0.02 real seconds.
  Time::SetFixedDelta(scale * PHYSICS_TIMESTEP);
}

QUORVEL_REGISTER(TimeManager);

}  // namespace quorvel
