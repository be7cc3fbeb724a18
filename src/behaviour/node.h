#pragma once

#include "core/actions/actions_list.h"
#include "core/conditions/condition.h"
#include "engine/scene/asset.h"

namespace quorvel {

class Behavior;
class BehaviorGraph;

/// One node of a behaviour graph. It holds no run-time state: each agent keeps a record for it.
class Node : public Asset {
public:
  enum class Return : std::uint8_t { None, Fail, Success, Running };
  enum class ConditionMode {
    FailImmidiatelly,  ///< A running node is checked again at every tick.
    AllowToComplete,
  };

  Handle<BehaviorGraph> graph;
  bool useActionsList = false;
  Handle<IActionsList> prefabActionsList;  ///< A task's; each start runs a copy.
  Handle<Node> input;
  ConditionMode mode = ConditionMode::FailImmidiatelly;

  static void Describe(TypeBuilder<Node>& type);

  /// Whether its conditions are checked, and which; roots and decorators ignore theirs. A composite keeps a pointer to
  /// the list of each task, so a change goes through the setters.
  bool UseConditionsList() const { return useConditionsList_; }
  void SetUseConditionsList(bool use);
  Handle<IConditionsList> PrefabConditionsList() const { return prefabConditionsList_; }
  void SetPrefabConditionsList(Handle<IConditionsList> list);
  /// The list that is checked, if any.
  IConditionsList* ConditionsList() const { return useConditionsList_ ? prefabConditionsList_.Get() : nullptr; }

  /// In the order in which they are tried. A composite keeps pointers to them, so a change goes through the setter.
  const std::vector<Handle<Node>>& Outputs() const { return outputs_; }
  void SetOutputs(std::vector<Handle<Node>> outputs);

  /// Ticks it, and keeps the result as its state. The invoker is the agent's object, taken once for the whole walk.
  /// Inline, in `behavior.h`.
  Return Execute(Handle<GameObject> invoker, Behavior& agent) const { return Execute(*this, invoker, agent); }
  /// Stops whatever runs in and below it. Nothing for a node whose state is `None`.
  void AbortNode(Behavior& agent) const { AbortNode(*this, agent); }
  /// Forgets the states in and below it, and the pass counts too, but for that of the `caller`.
  void ResetOutputStates(Behavior& agent, bool caller) const;

  /// Its place in every agent's store. A graph numbers its nodes again as it loads, so that an agent's store covers
  /// one stretch of slots.
  size_t Slot() const { return slot_; }

protected:
  Node();

  /// The same for a node whose final class is known, which then needs no virtual call. That class befriends `Node`.
  template <class Final>
  static Return Execute(const Final& node, Handle<GameObject> invoker, Behavior& agent);
  template <class Final>
  static void AbortNode(const Final& node, Behavior& agent);

  virtual Return UpdateNode(Handle<GameObject> invoker, Behavior& agent) const = 0;
  virtual void OnAbort(Behavior& agent) const;

  /// When the conditions fail, a node that was running is aborted. `kInWalk` where a composite's loop holds the guard
  /// of the conditions already and has made room for the record.
  template <bool kInWalk = false>
  inline bool PassesOrAborts(Handle<GameObject> invoker, Behavior& agent, IConditionsList* conditions) const;
  template <bool kInWalk = false>
  inline bool CheckConditions(Handle<GameObject> invoker, Behavior& agent, IConditionsList* conditions) const;
  template <bool kInWalk>
  auto& RecordIn(Behavior& agent) const;
  /// Out of the walk's way, and outside the guard of the conditions.
  template <bool kInWalk>
  [[gnu::noinline]] void AbortRunning(Behavior& agent) const {
    if (!kInWalk) return AbortNode(agent);
    const DepthGuard::GivenBack outside;
    AbortNode(agent);
  }
  /// Null unless it has exactly one.
  const Node* OnlyOutput() const { return outputs_.size() == 1 ? outputs_[0].Get() : nullptr; }

private:
  friend class NodeIDecorator;
  friend class BehaviorGraph;
  void TakeNextSlot();
  static constexpr const char* kWhatNests = "behaviour graphs";
  size_t slot_;
  bool useConditionsList_ = false;
  Handle<IConditionsList> prefabConditionsList_;
  std::vector<Handle<Node>> outputs_;
};

class NodeRoot final : public Node {
  Return UpdateNode(Handle<GameObject> invoker, Behavior& agent) const override;
};

}  // namespace quorvel
