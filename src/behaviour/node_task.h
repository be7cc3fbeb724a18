#pragma once

#include "behaviour/behavior.h"

namespace quorvel {

/// A leaf. It runs a copy of its list until that copy has destroyed itself, and then goes on succeeding. Inline, since
/// a composite ticks its tasks without a call of their own.
class NodeTask final : public Node {
  friend class Node;
  friend class NodeComposite;

  Return UpdateNode(Handle<GameObject> invoker, Behavior& agent) const override {
    return Update(invoker, agent, ConditionsList());
  }

  /// Its tick as a composite's loop takes it: the same as `Execute`, but that its own guard and that of its conditions
  /// are taken at once, without the test, where there is room for both; that the loop has made room for its record; and
  /// that it gives the list, which it keeps. What the task does beside its check runs outside the second guard.
  Return Tick(Handle<GameObject> invoker, Behavior& agent, IConditionsList* conditions) const {
    if (!DepthGuard::HasRoomFor(2)) [[unlikely]]
      return TickOneByOne(invoker, agent);
    const DepthGuard::Unchecked<2> guards;
    const Return result = Update<true>(invoker, agent, conditions);
    return agent.RecordWithinRoom(*this).state = result;
  }
  [[gnu::noinline]] Return TickOneByOne(Handle<GameObject> invoker, Behavior& agent) const {
    return Execute(*this, invoker, agent);
  }

  template <bool kInWalk = false>
  Return Update(Handle<GameObject> invoker, Behavior& agent, IConditionsList* conditions) const {
    if (!PassesOrAborts<kInWalk>(invoker, agent, conditions)) return Return::Fail;
    if (!useActionsList) return Return::Success;
    if (!kInWalk) return RunActions(agent);
    const DepthGuard::GivenBack outside;
    return RunActions(agent);
  }

  /// Starts its list, or tells how the copy that it started is doing.
  Return RunActions(Behavior& agent) const;

  /// Makes a copy of the list, which runs from the next frame.
  Return Start(Behavior& agent) const;
  /// The frame between lets the list of a task that this one replaces be stopped first.
  Routine RunNextFrame(Handle<Behavior> agent, Handle<Actions> instance) const;

  void OnAbort(Behavior& agent) const override { StopList(agent.RecordOf(*this)); }
  /// The same as `AbortNode` for a composite's loop, once that has made room for its record.
  void Abort(Behavior& agent) const {
    Behavior::NodeState& record = agent.RecordWithinRoom(*this);
    if (std::exchange(record.state, Return::None) != Return::None) StopList(record);
  }
  static void StopList(Behavior::NodeState& record) {
    if (const Handle<Actions> instance = std::exchange(record.actions, nullptr)) [[unlikely]]
      Stop(instance);
  }
  static void Stop(Handle<Actions> instance);
};

}  // namespace quorvel
