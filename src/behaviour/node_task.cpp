#include "behaviour/behavior.h"
#include "core/actions/list_copies.h"
#include "core/services/coroutines_manager.h"

namespace quorvel {

/// A leaf. It runs a copy of its list until that copy has destroyed itself, and then goes on succeeding.
class NodeTask final : public Node {
  Return UpdateNode(Handle<GameObject> invoker, Behavior& agent) const override {
    if (!PassesOrAborts(invoker, agent)) return Return::Fail;
    if (!useActionsList || !prefabActionsList) return Return::Success;

    const Behavior::NodeState record = agent.RecordOf(*this);
    if (record.actions) return Return::Running;
    if (record.state == Return::Running || record.state == Return::Success) return Return::Success;

    const Transform& pose = agent.transform();
    const Handle<Actions> instance = InstantiateActions(prefabActionsList, pose.Position(), pose.Rotation());
    agent.RecordOf(*this).actions = instance;
    CoroutinesManager::Host(RunNextFrame(agent, instance));
    return Return::Running;
  }

  /// The frame between lets the list of a task that this one replaces be stopped first.
  Routine RunNextFrame(Handle<Behavior> agent, Handle<Actions> instance) const {
    co_yield kNextFrame;
    if (!instance) co_return;
    const bool isWanted =
        agent && agent->RecordOf(*this).state == Return::Running && !instance->gameObject().IsDoomed();
    isWanted ? instance->Execute(agent->gameObject()) : Destroy(instance->gameObject());
  }

  void OnAbort(Behavior& agent) const override {
    const Handle<Actions> instance = std::exchange(agent.RecordOf(*this).actions, nullptr);
    if (!instance) return;
    instance->Stop();
    Destroy(instance->gameObject());
  }
};
QUORVEL_REGISTER(NodeTask);

}  // namespace quorvel
