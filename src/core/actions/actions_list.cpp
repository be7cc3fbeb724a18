/*
 * Steps through a list of actions, running instant ones directly and awaiting the routines of the
 * others. Begin runs up to the first action that needs a routine and returns the remainder, which
 * Execute hosts and ExecuteCoroutine awaits. RunTimedActions then alternates between awaiting one
 * routine and running the instant actions after it. The cancel flag is checked before each action,
 * and End marks the list idle.
 */
#include "core/actions/actions_list.h"

#include "core/services/coroutines_manager.h"
#include "engine/base/depth_guard.h"

namespace quorvel {
namespace {

Routine CallBackAfter(Routine run, std::function<void()> callback) {
  co_yield run;
  callback();
}

}  // namespace

Routine IAction::Execute(ActionContext) { co_yield 0; }
QUORVEL_REGISTER(IAction);

/// Leaves the list idle if its routine is stopped from outside, or never starts.
class IActionsList::RunUnderWay {
public:
  explicit RunUnderWay(IActionsList& list) : list_(list) {}
  // Emptying the source leaves a single owner; otherwise the temporary made in Begin would end the
  // list when it is destroyed.
  RunUnderWay(RunUnderWay&& other) : list_(std::exchange(other.list_, nullptr)) {}
  ~RunUnderWay() {
    if (!list_) return;
    list_->cancelExecution = true;
    list_->End();
  }
  void Dismiss() { list_ = nullptr; }

private:
  Handle<IActionsList> list_;
};

void IActionsList::Describe(TypeBuilder<IActionsList>& type) {
  type.Field("actions", &IActionsList::actions);
  type.Reading("executingIndex", &IActionsList::executingIndex);
  type.Reading("isExecuting", &IActionsList::isExecuting);
  type.Operation("Cancel", &IActionsList::Cancel);
  type.Operation("Stop", &IActionsList::Stop);
  type.ShortForm([](IActionsList& list, const Json& json, Reader& reader) {
    if (json.IsArray()) reader.Read(list.actions, json);
    return json.IsArray();
  });
}
QUORVEL_REGISTER(IActionsList);

void IActionsList::Execute(Handle<GameObject> target, std::function<void()> callback, Parameters parameters) {
  Routine rest = Begin(target, std::move(parameters));
  if (rest && CoroutinesManager::Host(callback ? CallBackAfter(std::move(rest), callback) : std::move(rest))) return;
  // Reached when the run ended inside Begin or the host did not take it.
  if (callback) callback();
}

Routine IActionsList::ExecuteCoroutine(Handle<GameObject> target, Parameters parameters) {
  const Routine rest = Begin(target, std::move(parameters));
  if (rest) co_yield rest;
}

Routine IActionsList::Begin(Handle<GameObject> target, Parameters parameters) {
  cancelExecution = false;
  // Set before the first action runs, so an Actions asked to execute again from within it ignores
  // the request.
  isExecuting = true;
  ActionContext cursor{target, std::move(parameters), this};
  IAction* timed = RunInstantActions(cursor);
  return timed ? RunTimedActions(timed, std::move(cursor), RunUnderWay(*this)) : Routine();
}

IAction* IActionsList::RunInstantActions(ActionContext& cursor) {
  const DepthGuard guard("action lists");
  // The runs of this list that led here end too, or each would go on to start the same descent again.
  if (!guard) cancelExecution = true;
  // The actions see the cursor as constant, so only the array may change under a call.
  for (int index = cursor.index; index < std::ssize(actions) && !cancelExecution; ++index) {
    IAction* action = actions[index].Get();
    if (!action) continue;
    executingIndex = cursor.index = index;
    bool isDone = true;  // One that raises an error is passed over.
    Guarded(*action, [&] { isDone = action->InstantExecute(cursor); });
    if (!isDone) return action;
  }
  End();
  return nullptr;
}

Routine IActionsList::RunTimedActions(IAction* timed, ActionContext cursor, RunUnderWay run) {
  for (; timed; timed = RunInstantActions(cursor)) {
    const Routine routine = timed->Execute(cursor);
    // The action may be gone after this wait, so only the routine and the cursor are used below.
    co_yield routine;
    const std::int64_t count = std::ssize(actions);
    // From index 2, a result of 0 leads to 3, -1 to 2 again, and 1 to 4. Without a result the
    // cursor goes to the end. The sum is made in 64 bits so that a large result cannot overflow
    // it, and a very negative one is clamped to the first action.
    const std::int64_t landed = routine.Result() ? std::int64_t{cursor.index} + *routine.Result() : count;
    cursor.index = static_cast<int>(std::clamp<std::int64_t>(landed + 1, 0, count));
  }
  // RunInstantActions has already ended the list; without this, the destructor could mark a newer
  // run as idle.
  run.Dismiss();
}

void IActionsList::End() {
  executingIndex = -1;
  isExecuting = false;
}

void IActionsList::Cancel() {
  if (isExecuting) cancelExecution = true;
}

void IActionsList::Stop() {
  if (!isExecuting) return;
  cancelExecution = true;
  const int index = std::exchange(executingIndex, 0);
  // The array may have changed while the action waited, so the index is checked against its
  // present size.
  if (index >= 0 && index < std::ssize(actions) && actions[index]) actions[index]->Stop();
}

}  // namespace quorvel
