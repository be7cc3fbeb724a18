#pragma once

#include "engine/base/per_run.h"

namespace quorvel {

/// The only clocks that components read. All are in seconds and stand still within a frame.
class Time {
public:
  /// Game time, which the scale slows. During a fixed step these two are that step's.
  static float Now() { return static_cast<float>(clock_->now); }
  static float Delta() { return clock_->delta; }
  static double PreciseNow() { return clock_->now; }

  /// Time that goes on while the game is paused.
  static float RealNow() { return static_cast<float>(clock_->realNow); }
  static float RealDelta() { return clock_->realDelta; }
  static double PreciseRealNow() { return clock_->realNow; }

  /// 0 before the first frame.
  static int Frame() { return clock_->frame; }

  static float Scale() { return clock_->scale; }
  /// Takes effect with the next frame; what is not positive pauses the game.
  static void SetScale(float scale) { clock_->scale = scale > 0 ? (scale < kMaxScale ? scale : kMaxScale) : 0; }

  /// Game time for each physics step. None run while it is 0.
  static float FixedDelta() { return clock_->fixedDelta; }
  static void SetFixedDelta(float seconds) { clock_->fixedDelta = seconds > 0 ? seconds : 0; }
  /// How far this frame lies past the last physics step, from 0 to 1 of a step.
  static float FixedFraction() { return clock_->fixedFraction; }

private:
  friend class Run;
  static constexpr float kMaxScale = 100;

  struct Clock {
    Clock() : scale(1), fixedDelta(0.02f) {}
    double now = 0, realNow = 0, fixedNow = 0;
    float delta = 0, realDelta = 0, fixedFraction = 0, scale, fixedDelta;
    int frame = 0;
  };
  static inline PerRun<Clock> clock_;
};

}  // namespace quorvel
