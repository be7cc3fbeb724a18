#pragma once

#include "engine/math/scalar.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

namespace quorvel {

/// Calls `apply` in each frame with how much of `duration` has gone by on that clock, from 0 up to a last call with 1.
/// It ends early when `subject` is destroyed. Name `apply` in a local before awaiting this.
template <class Apply>
Routine Tween(ObjectHandle subject, float duration, float (*clock)(), Apply apply) {
  const float start = clock();
  while (subject) {
    const float progress = Progress(clock() - start, duration);
    apply(progress);
    if (progress == 1) break;
    co_yield kNextFrame;
  }
}

}  // namespace quorvel
