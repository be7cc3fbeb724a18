#pragma once

#include "core/actions/actions_list.h"
#include "engine/scene/scene_event.h"

namespace quorvel {

/// Runs an action list on request, enabled or not. Its short form is the array of its actions.
class Actions final : public Component {
public:
  Handle<IActionsList> actionsList;
  bool runInBackground = true;         ///< Of the lists that do not, only one runs at a time in the whole game.
  bool destroyAfterFinishing = false;  ///< Destroys its whole object.
  SceneEvent<Handle<GameObject>> onExecute;
  SceneEvent<> onFinish;

  static void Describe(TypeBuilder<Actions>& type);
  static bool IsBlockingActionRunning();

  /// Ignored while the list is running, or while another blocks this one. Nothing is queued.
  void Execute(Handle<GameObject> target = {}, Parameters parameters = {});
  void ExecuteWithTarget(Handle<GameObject> target) { Execute(target); }
  void Stop();
  bool IsExecuting() const { return actionsList && actionsList->isExecuting; }

  void Awake() override { RequireList(); }
  void OnEnable() override { RequireList(); }

private:
  void ExecuteWithoutTarget() { Execute(); }
  IActionsList& RequireList();
  Routine FinishAfter(Routine run);
  void OnFinish();
};

}  // namespace quorvel
