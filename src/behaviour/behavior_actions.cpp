/*
 * Lets action lists control a `Behavior`: start, stop, reset or tick it, or change when it ticks.
 * `AgentAction` looks the agent up from the invoker and hands it to `PerformOn`, which each final
 * class overrides. `Perform` is final, so the lookup and its test for a missing agent are the same
 * for all of them.
 */
#include "behaviour/behavior.h"
#include "core/variables/targets.h"

namespace quorvel {

/// Acts on the agent of the object that `behavior` names, if there is one.
class AgentAction : public InstantAction {
public:
  TargetGameObject behavior;

  static void Describe(TypeBuilder<AgentAction>& type) { type.Field("behavior", &AgentAction::behavior); }

  void Perform(Handle<GameObject> invoker) final {
    if (const Handle<Behavior> agent = behavior.GetComponent<Behavior>(invoker)) PerformOn(*agent);
  }

private:
  virtual void PerformOn(Behavior& agent) = 0;
};
QUORVEL_REGISTER(AgentAction);

class ActionStartBehavior final : public AgentAction {
  void PerformOn(Behavior& agent) override { agent.StartExecuting(); }
};
QUORVEL_REGISTER(ActionStartBehavior);

class ActionStopBehavior final : public AgentAction {
  void PerformOn(Behavior& agent) override { agent.Stop(); }
};
QUORVEL_REGISTER(ActionStopBehavior);

class ActionResetBehavior final : public AgentAction {
  void PerformOn(Behavior& agent) override { agent.ResetState(); }
};
QUORVEL_REGISTER(ActionResetBehavior);

class ActionForceUpdateBehavior final : public AgentAction {
  // With a graph set, this also restarts the wait for the agent's next tick by frequency.
  void PerformOn(Behavior& agent) override { agent.Execute(); }
};
QUORVEL_REGISTER(ActionForceUpdateBehavior);

class ActionSetUpdateBehavior final : public AgentAction {
public:
  Behavior::UpdateTime update = Behavior::UpdateTime::SetFrequency;
  int frequency = 1;

  static void Describe(TypeBuilder<ActionSetUpdateBehavior>& type) {
    type.Field("update", &ActionSetUpdateBehavior::update);
    type.Field("frequency", &ActionSetUpdateBehavior::frequency);
  }

private:
  void PerformOn(Behavior& agent) override {
    agent.update = update;
    // With `EveryFrame` the agent keeps the frequency that it had.
    if (update == Behavior::UpdateTime::SetFrequency) agent.frequency = frequency;
  }
};
QUORVEL_REGISTER(ActionSetUpdateBehavior);

}  // namespace quorvel
