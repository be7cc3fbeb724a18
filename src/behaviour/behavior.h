#pragma once

#include "behaviour/behavior_graph.h"
#include "core/actions/actions.h"
#include "core/variables/local_variables.h"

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
    if (node.Slot() >= states_.size()) states_.resize(node.Slot() + 1);
    return states_[node.Slot()];
  }
  /// The node's outputs in a random order, which stays until its record's `isShuffled` is cleared.
  const std::vector<int>& GetRandomIndexes(const Node& node);

  void Start() override;
  void Update() override;

private:
  void Build() override;

  std::vector<NodeState> states_;  // By the nodes' slots.
  std::map<size_t, std::vector<int>> randomIndexes_;
  float updateTime_ = -100;
  bool isExecuting_ = false;
  bool resetStates_ = false;
};

}  // namespace quorvel
