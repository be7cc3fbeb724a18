/*
 * Starts an action list, reports its start and end through events, and lets only one list outside
 * the background run at a time. Execute runs the leading instant actions at once; what remains
 * goes to the coroutine host, and OnFinish follows in both cases.
 */
#include "core/actions/actions.h"

#include "core/services/coroutines_manager.h"
#include "engine/base/depth_guard.h"

namespace quorvel {
namespace {

/// A handle rather than a flag: a destroyed list lets go at once, and cannot later release another's hold.
PerRun<Handle<Actions>> blockingList;

}  // namespace

void Actions::Describe(TypeBuilder<Actions>& type) {
  type.Field("actionsList", &Actions::actionsList);
  type.Field("runInBackground", &Actions::runInBackground);
  type.Field("destroyAfterFinishing", &Actions::destroyAfterFinishing);
  type.Field("onExecute", &Actions::onExecute);
  type.Field("onFinish", &Actions::onFinish);
  type.Operation("Execute", &Actions::ExecuteWithoutTarget);
  type.Operation("ExecuteWithTarget", &Actions::ExecuteWithTarget);
  type.Operation("Stop", &Actions::Stop);
  type.ShortForm([](Actions& actions, const Json& json, Reader& reader) {
    if (json.IsArray()) reader.Read(actions.actionsList, json);
    return json.IsArray();
  });
}
QUORVEL_REGISTER(Actions);

bool Actions::IsBlockingActionRunning() { return static_cast<bool>(*blockingList); }

IActionsList& Actions::RequireList() {
  if (!actionsList) actionsList = gameObject().AddComponent<IActionsList>();
  return *actionsList;
}

void Actions::Execute(Handle<GameObject> target, Parameters parameters) {
  IActionsList& list = RequireList();
  if (list.isExecuting || (!runInBackground && IsBlockingActionRunning())) return;
  const DepthGuard guard("action lists");
  if (!guard) return;

  // Held before the event is raised, so a listener cannot start another blocking list first.
  if (!runInBackground) *blockingList = this;
  onExecute.Raise(target);
  Routine rest = list.Begin(target, std::move(parameters));
  // An empty rest means that the run is already over, so it finishes inside this call, as it does
  // when the host does not take the routine.
  if (!rest || !CoroutinesManager::Host(FinishAfter(std::move(rest)))) OnFinish();
}

Routine Actions::FinishAfter(Routine run) {
  co_yield run;
  OnFinish();
}

void Actions::OnFinish() {
  onFinish.Raise();
  // Released after the event, so while this list holds the place, a blocking list started by an
  // onFinish listener is refused.
  if (*blockingList == this) *blockingList = nullptr;
  if (destroyAfterFinishing && IsAlive()) Destroy(gameObject());
}

void Actions::Stop() {
  if (actionsList) actionsList->Stop();
}

}  // namespace quorvel
