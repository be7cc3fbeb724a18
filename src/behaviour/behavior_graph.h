#pragma once

#include "behaviour/node.h"
#include "core/variables/any_value.h"

namespace quorvel {

/// The local variables that a graph expects of its agents.
struct Blackboard {
  struct Item {
    std::string name;
    DataType type = DataType::Null;

    static void Describe(TypeBuilder<Item>& type);
  };

  std::vector<Item> list;

  static void Describe(TypeBuilder<Blackboard>& type);
};

/// A tree of nodes that any number of agents share. Content writes `root`, with the `outputs` in place; loading fills
/// in `nodes`, and each node's `input` and `graph`.
class BehaviorGraph final : public Asset {
public:
  Handle<NodeRoot> root;
  std::vector<Handle<Node>> nodes;
  Blackboard blackboard;

  static void Describe(TypeBuilder<BehaviorGraph>& type);
  void OnLoaded(const LoadInfo&) override;

  Node::Return Execute(Behavior& agent) const;
  void Abort(Behavior& agent) const;

  /// Its own, and then those of its sub-graphs, each graph once.
  std::vector<Blackboard::Item> GetBlackboardItems() const;

private:
  mutable bool reportedTooDeep_ = false;

  void CollectItems(std::vector<const BehaviorGraph*>& visited, std::vector<Blackboard::Item>& items) const;
};

}  // namespace quorvel
