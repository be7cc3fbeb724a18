#pragma once

#include "behaviour/behavior.h"

namespace quorvel {

/// A leaf. It runs a copy of its list until that copy has destroyed itself, and then goes on succeeding. Inline, since
/// a composite ticks its tasks without a call of their own.
class NodeTask final : public Node {
  friend class Node;

  Return UpdateNode(Handle<GameObject> invoker, Behavior& agent) const override {
    if (!PassesOrAborts(invoker, agent)) return Return::Fail;
    if (!useActionsList || !prefabActionsList) return Return::Success;

    const Behavior::NodeState& record = agent.RecordOf(*this);
    if (record.actions) return Return::Running;
    if (record.state == Return::Running || record.state == Return::Success) return Return::Success;
    return Start(agent);
  }

  /// Makes a copy of the list, which runs from the next frame.
  Return Start(Behavior& agent) const;
  /// The frame between lets the list of a task that this one replaces be stopped first.
  Routine RunNextFrame(Handle<Behavior> agent, Handle<Actions> instance) const;

  void OnAbort(Behavior& agent) const override {
    if (const Handle<Actions> instance = std::exchange(agent.RecordOf(*this).actions, nullptr)) Stop(instance);
  }
  static void Stop(Handle<Actions> instance);
};

}  // namespace quorvel
