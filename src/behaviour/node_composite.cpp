#include "behaviour/node_task.h"
#include "engine/scene/reference_changes.h"

namespace quorvel {

/// Chooses among its children, or combines them.
class NodeComposite final : public Node {
public:
  enum class Composite { Selector, Sequence, RandomSelector, RandomSequence, Parallel };

  Composite composite = Composite::Selector;

  static void Describe(TypeBuilder<NodeComposite>& type) { type.Field("composite", &NodeComposite::composite); }

private:
  friend class Node;

  /// Null stands for the order of `outputs`.
  using Order = const std::vector<int>*;

  /// An output as the walk takes it: a task or a composite is ticked without a virtual call.
  struct Child {
    enum class Kind : std::uint8_t { Task, Composite, Other };
    const Node* node;  ///< Null where the output is gone: the walk then takes its handle, which raises the error.
    Kind kind;
  };

  // A call of its own, where the flattened loops below stop.
  [[gnu::noinline]] Return UpdateNode(Handle<GameObject> invoker, Behavior& agent) const override {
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

  /// Taken again whenever a pointer may have gone stale, also while the walk is in its children.
  const std::vector<Child>& Children() const {
    if (childrenAt_ != ReferenceChanges::count) TakeChildren();
    return children_;
  }

  void TakeChildren() const {
    children_.clear();
    for (const Handle<Node> output : Outputs()) {
      const Child::Kind kind = output.As<NodeTask>()        ? Child::Kind::Task
                               : output.As<NodeComposite>() ? Child::Kind::Composite
                                                            : Child::Kind::Other;
      children_.push_back({output.Get(), kind});
    }
    childrenAt_ = ReferenceChanges::count;
  }

  size_t Position(Order order, size_t position) const { return order ? (*order)[position] : position; }

  Return RunChild(size_t index, Handle<GameObject> invoker, Behavior& agent) const {
    const Child& child = Children()[index];
    switch (child.kind) {
      case Child::Kind::Task: return Execute(static_cast<const NodeTask&>(*child.node), invoker, agent);
      case Child::Kind::Composite: return Execute(static_cast<const NodeComposite&>(*child.node), invoker, agent);
      case Child::Kind::Other: break;
    }
    return (*Outputs()[index]).Execute(invoker, agent);
  }

  void AbortChild(size_t index, Behavior& agent) const {
    const Child& child = Children()[index];
    switch (child.kind) {
      case Child::Kind::Task: return AbortNode(static_cast<const NodeTask&>(*child.node), agent);
      case Child::Kind::Composite: return AbortNode(static_cast<const NodeComposite&>(*child.node), agent);
      case Child::Kind::Other: break;
    }
    (*Outputs()[index]).AbortNode(agent);
  }

  void AbortFrom(size_t position, Behavior& agent, Order order) const {
    for (; position < Outputs().size(); ++position) AbortChild(Position(order, position), agent);
  }

  // The loops are flattened: a task's step, its list's check and the guard around each condition have no call of their
  // own, but for the condition's.

  /// The first child that succeeds or runs wins.
  [[gnu::flatten]] Return Select(Handle<GameObject> invoker, Behavior& agent, Order order) const {
    Return result = Return::Success;
    for (size_t position = 0; position < Outputs().size(); ++position) {
      result = RunChild(Position(order, position), invoker, agent);
      if (result != Return::Success && result != Return::Running) continue;
      AbortFrom(position + 1, agent, order);
      break;
    }
    return result;
  }

  /// Goes on until a child fails or runs.
  [[gnu::flatten]] Return RunSequence(Handle<GameObject> invoker, Behavior& agent, Order order) const {
    Return result = Return::Success;
    for (size_t position = 0; position < Outputs().size(); ++position) {
      result = RunChild(Position(order, position), invoker, agent);
      if (result == Return::Fail) AbortFrom(position, agent, order);
      if (result == Return::Fail || result == Return::Running) break;
    }
    return result;
  }

  /// Runs until all children have ended, and succeeds if any did.
  [[gnu::flatten]] Return RunParallel(Handle<GameObject> invoker, Behavior& agent) const {
    size_t succeeded = 0, failed = 0;
    for (size_t position = 0; position < Outputs().size(); ++position) {
      const Return result = RunChild(position, invoker, agent);
      succeeded += result == Return::Success;
      failed += result == Return::Fail;
    }
    if (succeeded + failed < Outputs().size()) return Return::Running;
    return succeeded > 0 || Outputs().empty() ? Return::Success : Return::Fail;
  }

  void OnLoaded(const LoadInfo&) override {
    std::vector<Handle<Node>> outputs = Outputs();
    std::erase(outputs, Handle<Node>());
    SetOutputs(std::move(outputs));
  }

  mutable std::vector<Child> children_;  // By position in `outputs`.
  mutable std::uint64_t childrenAt_ = ~std::uint64_t{0};
};
QUORVEL_REGISTER(NodeComposite);

}  // namespace quorvel
