#include "behaviour/behavior.h"

namespace quorvel {

/// Chooses among its children, or combines them.
class NodeComposite final : public Node {
public:
  enum class Composite { Selector, Sequence, RandomSelector, RandomSequence, Parallel };

  Composite composite = Composite::Selector;

  static void Describe(TypeBuilder<NodeComposite>& type) { type.Field("composite", &NodeComposite::composite); }

private:
  /// Null stands for the order of `outputs`.
  using Order = const std::vector<int>*;

  Return UpdateNode(Handle<GameObject> invoker, Behavior& agent) const override {
    if (!CheckConditions(invoker, agent)) return Return::Fail;
    if (composite == Composite::Selector) return Select(invoker, agent, nullptr);
    if (composite == Composite::Sequence) return RunSequence(invoker, agent, nullptr);
    if (composite == Composite::Parallel) return RunParallel(invoker, agent);

    const Order order = &agent.GetRandomIndexes(*this);
    const Return result =
        composite == Composite::RandomSelector ? Select(invoker, agent, order) : RunSequence(invoker, agent, order);
    if (result == Return::Fail || result == Return::Success) agent.RecordOf(*this).isShuffled = false;
    return result;
  }

  const Node& Child(Order order, size_t position) const { return *outputs[order ? (*order)[position] : position]; }

  void AbortFrom(size_t position, Behavior& agent, Order order) const {
    for (; position < outputs.size(); ++position) Child(order, position).AbortNode(agent);
  }

  /// The first child that succeeds or runs wins.
  Return Select(Handle<GameObject> invoker, Behavior& agent, Order order) const {
    Return result = Return::Success;
    for (size_t position = 0; position < outputs.size(); ++position) {
      result = Child(order, position).Execute(invoker, agent);
      if (result != Return::Success && result != Return::Running) continue;
      AbortFrom(position + 1, agent, order);
      break;
    }
    return result;
  }

  /// Goes on until a child fails or runs.
  Return RunSequence(Handle<GameObject> invoker, Behavior& agent, Order order) const {
    Return result = Return::Success;
    for (size_t position = 0; position < outputs.size(); ++position) {
      result = Child(order, position).Execute(invoker, agent);
      if (result == Return::Fail) AbortFrom(position, agent, order);
      if (result == Return::Fail || result == Return::Running) break;
    }
    return result;
  }

  /// Runs until all children have ended, and succeeds if any did.
  Return RunParallel(Handle<GameObject> invoker, Behavior& agent) const {
    size_t succeeded = 0, failed = 0;
    for (const Handle<Node> output : outputs) {
      const Return result = output->Execute(invoker, agent);
      succeeded += result == Return::Success;
      failed += result == Return::Fail;
    }
    if (succeeded + failed < outputs.size()) return Return::Running;
    return succeeded > 0 || outputs.empty() ? Return::Success : Return::Fail;
  }

  void OnLoaded(const LoadInfo&) override { std::erase(outputs, Handle<Node>()); }
};
QUORVEL_REGISTER(NodeComposite);

}  // namespace quorvel
