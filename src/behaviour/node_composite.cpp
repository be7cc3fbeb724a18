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

  /// An output as the walk takes it: a task is ticked in the loop.
  struct Child {
    enum class Kind : std::uint8_t { Task, Composite, Other };
    const Node* node;  ///< Null where the output is gone: the walk then takes its handle, which raises the error.
    IConditionsList* conditions;  ///< A task's.
    Kind kind;
    std::uint32_t index;  ///< In `outputs`.
  };

  Return UpdateNode(Handle<GameObject> invoker, Behavior& agent) const override { return Update(invoker, agent); }

  /// Its tick as its parent's loop takes it: the same as `Execute`, without the virtual call, once the loop has made
  /// room for its record. A call of its own, where the flattened loops below stop.
  [[gnu::noinline]] Return Tick(Handle<GameObject> invoker, Behavior& agent) const {
    if (!DepthGuard::HasRoomFor(1)) [[unlikely]]
      return TickOneByOne(invoker, agent);
    const DepthGuard::Unchecked<1> guard;
    const Return result = Update(invoker, agent);
    return agent.RecordWithinRoom(*this).state = result;
  }
  [[gnu::noinline]] Return TickOneByOne(Handle<GameObject> invoker, Behavior& agent) const {
    return Execute(*this, invoker, agent);
  }

  [[gnu::flatten]] Return Update(Handle<GameObject> invoker, Behavior& agent) const {
    if (!CheckConditions(invoker, agent, ConditionsList())) return Return::Fail;
    if (composite == Composite::Selector) return Walk<Composite::Selector, false>(invoker, agent, nullptr);
    if (composite == Composite::Sequence) return Walk<Composite::Sequence, false>(invoker, agent, nullptr);
    if (composite == Composite::Parallel) return RunParallel(invoker, agent);

    const Order order = &agent.GetRandomIndexes(*this);
    const Return result = composite == Composite::RandomSelector
                              ? Walk<Composite::Selector, true>(invoker, agent, order)
                              : Walk<Composite::Sequence, true>(invoker, agent, order);
    if (result == Return::Fail || result == Return::Success) agent.RecordOf(*this).isShuffled = false;
    return result;
  }

  /// The children as a walk takes them, taken again whenever a pointer may have gone stale. The agent then has room
  /// for their records.
  class Walker {
  public:
    Walker(const NodeComposite& composite, Behavior& agent) : composite_(composite), agent_(agent) {
      if (composite_.childrenAt_ != ReferenceChanges::count) [[unlikely]]
        composite_.TakeChildren();
      Take();
    }

    /// After each child: a child may free objects or change outputs.
    void Refresh() {
      if (takenAt_ != ReferenceChanges::count) [[unlikely]]
        Take();
    }
    size_t size() const { return count_; }
    /// By position in `outputs`, or in `order` where there is one; none where the order has no such place.
    template <bool kOrdered>
    const Child* At(size_t position, Order order) const {
      if (!kOrdered) return &children_[position];
      const size_t index = position < order->size() ? (*order)[position] : count_;
      return index < count_ ? &children_[index] : nullptr;
    }

  private:
    void Take() {
      if (composite_.childrenAt_ != ReferenceChanges::count) composite_.TakeChildren();
      agent_.MakeRoomFor(composite_.firstSlot_, composite_.lastSlot_);
      children_ = composite_.children_.data();
      count_ = composite_.children_.size();
      takenAt_ = ReferenceChanges::count;
    }

    const NodeComposite& composite_;
    Behavior& agent_;
    const Child* children_;
    size_t count_;
    std::uint64_t takenAt_;
  };

  [[gnu::noinline]] void TakeChildren() const {
    children_.clear();
    firstSlot_ = Slot();
    lastSlot_ = Slot();
    for (const Handle<Node> output : Outputs()) {
      const Child::Kind kind = output.As<NodeTask>()        ? Child::Kind::Task
                               : output.As<NodeComposite>() ? Child::Kind::Composite
                                                            : Child::Kind::Other;
      children_.push_back({output.Get(), output ? output->ConditionsList() : nullptr, kind,
                           static_cast<std::uint32_t>(children_.size())});
      if (!output) continue;
      firstSlot_ = std::min(firstSlot_, output->Slot());
      lastSlot_ = std::max(lastSlot_, output->Slot());
    }
    childrenAt_ = ReferenceChanges::count;
  }

  /// A task is ticked in the loop; anything else has a call of its own. The child is copied, since the walker may take
  /// the children again while it runs.
  [[gnu::always_inline]] Return RunChild(Child child, Handle<GameObject> invoker, Behavior& agent) const {
    if (child.kind == Child::Kind::Task) [[likely]]
      return static_cast<const NodeTask&>(*child.node).Tick(invoker, agent, child.conditions);
    return RunOther(child, invoker, agent);
  }

  Return RunOther(Child child, Handle<GameObject> invoker, Behavior& agent) const {
    if (child.kind == Child::Kind::Composite)
      return static_cast<const NodeComposite&>(*child.node).Tick(invoker, agent);
    return RunAnother(child, invoker, agent);
  }
  [[gnu::noinline]] Return RunAnother(Child child, Handle<GameObject> invoker, Behavior& agent) const {
    return OutputOf(child).Execute(invoker, agent);
  }

  /// An output that is neither a task nor a composite, or is gone, which raises the error.
  const Node& OutputOf(Child child) const { return child.node ? *child.node : *Outputs()[child.index]; }

  /// Aborts the children from `position` on.
  template <bool kOrdered>
  void AbortFrom(size_t position, Walker& children, Behavior& agent, Order order) const {
    for (children.Refresh(); position < children.size(); ++position, children.Refresh()) {
      const Child* child = children.At<kOrdered>(position, order);
      if (!child) continue;
      if (child->kind == Child::Kind::Task) [[likely]]
        static_cast<const NodeTask&>(*child->node).Abort(agent);
      else
        AbortOther(*child, agent);
    }
  }

  [[gnu::noinline]] void AbortOther(Child child, Behavior& agent) const {
    if (child.kind == Child::Kind::Composite) return AbortNode(static_cast<const NodeComposite&>(*child.node), agent);
    OutputOf(child).AbortNode(agent);
  }

  /// A selector tries its children until one succeeds or runs, a sequence until one fails or runs; a child that ends
  /// with neither is passed over. The rest are then stopped: after the winner of a selector, from the failed one on in
  /// a sequence. The loop is flattened: a task's step, its list's check and its guards have no call of their own, but
  /// for each condition's.
  template <Composite kRule, bool kOrdered>
  [[gnu::flatten]] Return Walk(Handle<GameObject> invoker, Behavior& agent, Order order) const {
    constexpr Return kEnds = kRule == Composite::Selector ? Return::Success : Return::Fail;
    Return result = Return::Success;
    size_t position = 0;
    Walker children(*this, agent);
    for (; position < children.size(); ++position, children.Refresh()) {
      const Child* child = children.At<kOrdered>(position, order);
      if (!child) continue;
      result = RunChild(*child, invoker, agent);
      if (result == kEnds || result == Return::Running) break;
    }
    if (result == Return::Fail && kRule == Composite::Sequence) AbortFrom<kOrdered>(position, children, agent, order);
    if ((result == Return::Success || result == Return::Running) && kRule == Composite::Selector)
      AbortFrom<kOrdered>(position + 1, children, agent, order);
    return result;
  }

  /// Runs until all children have ended, and succeeds if any did.
  [[gnu::flatten]] Return RunParallel(Handle<GameObject> invoker, Behavior& agent) const {
    size_t succeeded = 0, failed = 0, position = 0;
    for (Walker children(*this, agent); position < children.size(); ++position, children.Refresh()) {
      const Return result = RunChild(*children.At<false>(position, nullptr), invoker, agent);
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
  mutable size_t firstSlot_ = 0, lastSlot_ = 0;  // The least and the greatest of their slots and its own.
};
QUORVEL_REGISTER(NodeComposite);

}  // namespace quorvel
