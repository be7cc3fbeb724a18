/*
 * Runs nodes that have one child and alters the child's result by a rule. `NodeDecorator` passes
 * itself to its `NodeIDecorator`, which runs the child through `RunChild` and returns what the
 * node is to report. The rules hold no progress of their own: it lives in the agent's record of
 * the node. `Node::Execute` writes the record's `state` after the rule has returned, so a rule
 * finds there what it gave at the tick before, unless that has been cleared.
 */
#include "behaviour/behavior.h"

namespace quorvel {

using Return = Node::Return;

/// Runs the one child of a `NodeDecorator`, and changes or repeats its result.
class NodeIDecorator : public Asset {
public:
  virtual Return Execute(const Node& node, Handle<GameObject> invoker, Behavior& agent) const = 0;

protected:
  static Return RunChild(const Node& node, Handle<GameObject> invoker, Behavior& agent) {
    // No output, or more than one, gives `Fail`, as `OnlyOutput` is null then.
    const Node* output = node.OnlyOutput();
    return output ? output->Execute(invoker, agent) : Return::Fail;
  }

  static bool HasEnded(Return result) { return result == Return::Fail || result == Return::Success; }

  /// Runs the child anew each time that it ends, until it ends with `last`.
  static Return RepeatUntil(Return last, const Node& node, Handle<GameObject> invoker, Behavior& agent) {
    // With `last` as `Success` and a child that fails and then succeeds, the first tick clears the
    // child's states and gives `Running`, the second gives `Success`, and the next finds `Success`
    // in the record and leaves the child alone.
    const Return result = agent.RecordOf(node).state == last ? last : RunChild(node, invoker, agent);
    if (result == last) return last;
    if (HasEnded(result)) node.ResetOutputStates(agent, true);
    return Return::Running;
  }
};
QUORVEL_REGISTER(NodeIDecorator);

class NodeDecorator final : public Node {
public:
  Handle<NodeIDecorator> decorator;

  static void Describe(TypeBuilder<NodeDecorator>& type) { type.Field("decorator", &NodeDecorator::decorator); }

private:
  Return UpdateNode(Handle<GameObject> invoker, Behavior& agent) const override {
    return decorator ? decorator->Execute(*this, invoker, agent) : Return::Fail;
  }
};
QUORVEL_REGISTER(NodeDecorator);

class NodeDecoratorFail final : public NodeIDecorator {
  Return Execute(const Node& node, Handle<GameObject> invoker, Behavior& agent) const override {
    // A child's `None` becomes `Fail` too; only `Running` is passed on.
    return RunChild(node, invoker, agent) == Return::Running ? Return::Running : Return::Fail;
  }
};
QUORVEL_REGISTER(NodeDecoratorFail);

class NodeDecoratorSuccess final : public NodeIDecorator {
  Return Execute(const Node& node, Handle<GameObject> invoker, Behavior& agent) const override {
    return RunChild(node, invoker, agent) == Return::Running ? Return::Running : Return::Success;
  }
};
QUORVEL_REGISTER(NodeDecoratorSuccess);

class NodeDecoratorRunning final : public NodeIDecorator {
  Return Execute(const Node& node, Handle<GameObject> invoker, Behavior& agent) const override {
    // A child that has ended is not reset here, so it runs at the next tick with the records it
    // has.
    RunChild(node, invoker, agent);
    return Return::Running;
  }
};
QUORVEL_REGISTER(NodeDecoratorRunning);

class NodeDecoratorInvert final : public NodeIDecorator {
  Return Execute(const Node& node, Handle<GameObject> invoker, Behavior& agent) const override {
    const Return result = RunChild(node, invoker, agent);
    // `None` and `Running` pass unchanged.
    return !HasEnded(result) ? result : result == Return::Fail ? Return::Success : Return::Fail;
  }
};
QUORVEL_REGISTER(NodeDecoratorInvert);

/// Once the child has ended, keeps giving that result without running it.
class NodeDecoratorOnce final : public NodeIDecorator {
  Return Execute(const Node& node, Handle<GameObject> invoker, Behavior& agent) const override {
    // `Node::Execute` stores what is returned here as the state, so giving the state back repeats
    // the result.
    if (agent.RecordOf(node).passCount > 0) return agent.RecordOf(node).state;
    const Return result = RunChild(node, invoker, agent);
    if (!HasEnded(result)) return Return::Running;
    // The record is asked for again, since running the child may have grown the store and moved
    // its records.
    ++agent.RecordOf(node).passCount;
    return result;
  }
};
QUORVEL_REGISTER(NodeDecoratorOnce);

class NodeDecoratorRepeatWhileFail final : public NodeIDecorator {
  Return Execute(const Node& node, Handle<GameObject> invoker, Behavior& agent) const override {
    return RepeatUntil(Return::Success, node, invoker, agent);
  }
};
QUORVEL_REGISTER(NodeDecoratorRepeatWhileFail);

class NodeDecoratorRepeatWhileSuccess final : public NodeIDecorator {
  Return Execute(const Node& node, Handle<GameObject> invoker, Behavior& agent) const override {
    return RepeatUntil(Return::Fail, node, invoker, agent);
  }
};
QUORVEL_REGISTER(NodeDecoratorRepeatWhileSuccess);

/// Succeeds at the tick after the child's last pass.
class NodeDecoratorRepeater final : public NodeIDecorator {
public:
  int count = 0;  ///< 0 repeats for ever.

  static void Describe(TypeBuilder<NodeDecoratorRepeater>& type) { type.Field("count", &NodeDecoratorRepeater::count); }

private:
  Return Execute(const Node& node, Handle<GameObject> invoker, Behavior& agent) const override {
    // With a count of 2, two ticks in which the child ends take `passCount` to 2 and still give
    // `Running`; the third gives `Success` without running the child.
    if (count > 0 && agent.RecordOf(node).passCount >= count) return Return::Success;
    if (HasEnded(RunChild(node, invoker, agent))) {
      if (count > 0) ++agent.RecordOf(node).passCount;
      // `true` spares this node's own `passCount`, which would otherwise return to 0 after each
      // pass and never reach `count`.
      node.ResetOutputStates(agent, true);
    }
    return Return::Running;
  }
};
QUORVEL_REGISTER(NodeDecoratorRepeater);

}  // namespace quorvel
