/*
 * Runs a task's list as an instantiated copy, whose progress is kept in the agent's record and not
 * in the node. `Start` stores the copy there, `RunNextFrame` sets it going a frame later, and
 * `RunActions` answers for it on the ticks after that.
 */
#include "behaviour/node_task.h"

#include "core/actions/list_copies.h"
#include "core/services/coroutines_manager.h"

namespace quorvel {

Node::Return NodeTask::RunActions(Behavior& agent) const {
  if (!prefabActionsList) return Return::Success;
  const Behavior::NodeState& record = agent.RecordOf(*this);
  if (record.actions) return Return::Running;
  // A copy that has ended leaves an empty handle: Running then turns into Success, and Success
  // stays. Another state, such as None after an abort, starts a new copy.
  if (record.state == Return::Running || record.state == Return::Success) return Return::Success;
  return Start(agent);
}

Node::Return NodeTask::Start(Behavior& agent) const {
  const Transform& pose = agent.transform();
  const Handle<Actions> instance = InstantiateActions(prefabActionsList, pose.Position(), pose.Rotation());
  agent.RecordOf(*this).actions = instance;
  CoroutinesManager::Host(RunNextFrame(agent, instance));
  return Return::Running;
}

Routine NodeTask::RunNextFrame(Handle<Behavior> agent, Handle<Actions> instance) const {
  co_yield kNextFrame;
  if (!instance) co_return;
  const bool isWanted = agent && agent->RecordOf(*this).state == Return::Running && !instance->gameObject().IsDoomed();
  isWanted ? instance->Execute(agent->gameObject()) : Destroy(instance->gameObject());
}

void NodeTask::Stop(Handle<Actions> instance) {
  instance->Stop();
  Destroy(instance->gameObject());
}

QUORVEL_REGISTER(NodeTask);

}  // namespace quorvel
