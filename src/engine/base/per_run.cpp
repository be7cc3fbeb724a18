/*
 * Follows the list that the `PerRunBase` constructor links up, resetting each entry.
 */
#include "engine/base/per_run.h"

namespace quorvel {

void ResetPerRunState() {
  for (PerRunBase* state = PerRunBase::first_; state; state = state->next_) state->reset_(*state);
}

}  // namespace quorvel
