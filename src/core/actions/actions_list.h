#pragma once

#include "core/actions/action.h"

namespace quorvel {

/// An ordered list of actions and the cursor that steps through it. Its short form is the array of its actions.
class IActionsList final : public Component {
public:
  std::vector<Handle<IAction>> actions;
  int executingIndex = -1;
  bool isExecuting = false;

  static void Describe(TypeBuilder<IActionsList>& type);

  /// Runs on the routine host, whether or not it is running already. A list of instant actions ends, and calls back,
  /// inside this call. The callback may come after whatever it refers to is destroyed: let it capture handles.
  void Execute(Handle<GameObject> target, std::function<void()> callback = {}, Parameters parameters = {});

  /// The same run, for a routine to await.
  Routine ExecuteCoroutine(Handle<GameObject> target, Parameters parameters = {});

  /// Ends the list after the action under way.
  void Cancel();
  /// Also asks that action to end early.
  void Stop();

private:
  friend class Actions;
  class RunUnderWay;

  /// Runs the leading instant actions, which need no routine. The result is the rest of the run; empty when it is over.
  Routine Begin(Handle<GameObject> target, Parameters parameters);
  /// Moves the cursor on to the next action that needs its routine; null at the end of the run.
  IAction* RunInstantActions(ActionContext& cursor);
  Routine RunTimedActions(IAction* timed, ActionContext cursor, RunUnderWay);
  void End();

  bool cancelExecution = false;
};

}  // namespace quorvel
