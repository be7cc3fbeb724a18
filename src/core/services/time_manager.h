#pragma once

#include <map>

#include "core/services/singleton.h"

namespace quorvel {

/// Lets several parties slow the game for their own reasons: each sets a numbered layer, and the slowest wins.
class TimeManager final : public Singleton<TimeManager> {
public:
  static constexpr int LAYER_DEFAULT = 0;
  static constexpr float PHYSICS_TIMESTEP = 0.02f;  ///< Real seconds, whatever the scale.

  void SetTimeScale(float timeScale, int layer = LAYER_DEFAULT);
  /// `duration` is game time, which the change itself slows.
  void SetSmoothTimeScale(float timeScale, float duration, int layer = LAYER_DEFAULT);

  void Update() override;

private:
  struct TimeData {
    float to = 1;
    float from = 1;
    float duration = 0;
    float startTime = 0;

    float Get() const;
  };

  void Recalculate() const;

  std::map<int, TimeData> timeScales_;
  float iterateTime_ = 0;  // When the last smooth change ends.
};

}  // namespace quorvel
