/*
 * Starts a routine on the shared instance, or returns an empty handle without one.
 */
#include "core/services/coroutines_manager.h"

namespace quorvel {

RoutineHandle CoroutinesManager::Host(Routine routine) {
  const Handle<CoroutinesManager> host = Instance();
  return host ? host->StartRoutine(std::move(routine)) : RoutineHandle();
}

QUORVEL_REGISTER(CoroutinesManager);

}  // namespace quorvel
