#include "core/actions/action.h"

namespace quorvel {

/// Holds the list for a span of game time.
class ActionWait final : public StoppableAction {
public:
  float waitTime = 0;  ///< Seconds.

  static void Describe(TypeBuilder<ActionWait>& type) { type.Field("waitTime", &ActionWait::waitTime); }

  Routine Execute(ActionContext) override {
    forceStop = false;
    co_yield WaitUnlessStopped(waitTime);
    co_yield 0;
  }
};
QUORVEL_REGISTER(ActionWait);

/// Sends the list back to its first action, in the next frame.
class ActionRestartActions final : public IAction {
public:
  Routine Execute(ActionContext) override { co_yield std::numeric_limits<int>::min(); }
};
QUORVEL_REGISTER(ActionRestartActions);

}  // namespace quorvel
