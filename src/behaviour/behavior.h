#pragma once

#include "behaviour/behavior_graph.h"
#include "core/actions/actions.h"
#include "core/variables/local_variables.h"
#include "engine/base/depth_guard.h"

namespace quorvel {

/// An agent: it ticks a graph, also while the game is paused, and carries the variables of that graph's blackboard.
class Behavior final : public LocalVariables {
public:
  enum class UpdateTime { EveryFrame, SetFrequency };
  enum class OnComplete { RepeatForever, RepeatWhileSuccess, RepeatWhileFail, Stop };

  /// What an agent remembers of one node.
  struct NodeState {
    Node::Return state = Node::Return::None;
    bool isShuffled = false;
    int passCount = 0;
    Handle<Actions> actions;  ///< A task's running copy of its list.
  };

  Handle<BehaviorGraph> behaviorGraph;
  UpdateTime update = UpdateTime::EveryFrame;
  int frequency = 1;  ///< Ticks in a real second, with `SetFrequency`.
  OnComplete onComplete = OnComplete::RepeatForever;

  static void Describe(TypeBuilder<Behavior>& type);

  /// Begins with an empty store, unless it is running already.
  void StartExecuting();
  /// Lists that its tasks have started run on to their end.
  void Stop() { isExecuting_ = false; }
  /// The next tick starts from an empty store.
  void ResetState() { resetStates_ = true; }
  bool IsExecuting() const { return isExecuting_; }

  /// One tick, whether or not it is running.
  void Execute();

  /// Good until another node's record is asked for.
  NodeState& RecordOf(const Node& node) {
    MakeRoomFor(node.Slot(), node.Slot());
    return RecordWithinRoom(node);
  }
  /// The store never shrinks, so once it has room for the slots from `first` to `last`, a record there can be taken
  /// without the test.
  void MakeRoomFor(size_t first, size_t last) {
    // A slot before the first of the store wraps round to a great number.
    if (first - firstSlot_ >= states_.size() || last - firstSlot_ >= states_.size()) [[unlikely]]
      Reach(first, last);
  }
  NodeState& RecordWithinRoom(const Node& node) { return states_[node.Slot() - firstSlot_]; }
  /// The node's outputs in a random order, which stays until its record's `isShuffled` is cleared.
  const std::vector<int>& GetRandomIndexes(const Node& node);

  void Start() override;
  void Update() override;

private:
  void Build() override;
  [[gnu::noinline]] void Reach(size_t first, size_t last);

  // By the nodes' slots, from the first that it has needed to the last: they are numbered over all graphs.
  std::vector<NodeState> states_;
  size_t firstSlot_ = 0;
  std::map<size_t, std::vector<int>> randomIndexes_;
  float updateTime_ = -100;
  bool isExecuting_ = false;
  bool resetStates_ = false;
};

// The walk's steps are inline, since a tick takes each of them for every node.

template <class Final>
inline Node::Return Node::Execute(const Final& node, Handle<GameObject> invoker, Behavior& agent) {
  const DepthGuard guard(kWhatNests);
  const Return result = guard ? node.UpdateNode(invoker, agent) : Return::Fail;
  return agent.RecordOf(node).state = result;
}

template <class Final>
void Node::AbortNode(const Final& node, Behavior& agent) {
  // Forgotten first, so that the walk ends in a graph that contains itself.
  if (std::exchange(agent.RecordOf(node).state, Return::None) != Return::None) node.OnAbort(agent);
}

template <bool kInWalk>
inline auto& Node::RecordIn(Behavior& agent) const {
  return kInWalk ? agent.RecordWithinRoom(*this) : agent.RecordOf(*this);
}

template <bool kInWalk>
inline bool Node::CheckConditions(Handle<GameObject> invoker, Behavior& agent, IConditionsList* conditions) const {
  if (!conditions) return true;
  if (mode == ConditionMode::AllowToComplete && RecordIn<kInWalk>(agent).state == Return::Running) return true;
  return kInWalk ? conditions->CheckGuarded(invoker, Parameters::kNone)
                 : conditions->CheckInline(invoker, Parameters::kNone);
}

template <bool kInWalk>
inline bool Node::PassesOrAborts(Handle<GameObject> invoker, Behavior& agent, IConditionsList* conditions) const {
  if (CheckConditions<kInWalk>(invoker, agent, conditions)) return true;
  if (RecordIn<kInWalk>(agent).state == Return::Running) AbortRunning<kInWalk>(agent);
  return false;
}

}  // namespace quorvel
