#pragma once

#include "engine/math/scalar.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

namespace quorvel {

/// Calls `apply` in each frame with how much of `duration` has gone by on that clock, from 0 up to a last call with 1.
/// It ends early once `subject` (a handle, or whatever else tests false when it is gone) does. Name `apply` in a local
/// before awaiting this.
template <class Subject, class Apply>
Routine Tween(Subject subject, float duration, float (*clock)(), Apply apply) {
  const float start = clock();
  while (subject) {
    const float progress = Progress(clock() - start, duration);
    apply(progress);
    if (progress == 1) break;
    co_yield kNextFrame;
  }
}

}  // namespace quorvel
