/*
 * Loads behaviour graphs, walks them for an agent and gathers the variables that they need.
 * `OnLoaded` lists and links the nodes, and `GetBlackboardItems` relies on that list to find the
 * sub-graphs. `Execute` and `Abort` enter at the root and keep the progress in the agent's store,
 * so that one graph can serve many agents. `NodeBehaviorGraph` nests a graph in another by calling
 * the same two methods.
 */
#include "behaviour/behavior_graph.h"

#include <set>

#include "behaviour/behavior.h"

namespace quorvel {

/// Runs another graph, on the same agent's store.
class NodeBehaviorGraph final : public Node {
public:
  Handle<BehaviorGraph> behaviorGraph;

  static void Describe(TypeBuilder<NodeBehaviorGraph>& type) {
    type.Field("behaviorGraph", &NodeBehaviorGraph::behaviorGraph);
  }

private:
  Return UpdateNode(Handle<GameObject> invoker, Behavior& agent) const override {
    // When the conditions fail while this node is running, `PassesOrAborts` aborts the sub-graph
    // by way of `OnAbort` before `Fail` is returned.
    return behaviorGraph && PassesOrAborts(invoker, agent, ConditionsList()) ? behaviorGraph->Execute(agent)
                                                                             : Return::Fail;
  }

  // The base version would only visit the outputs, and the sub-graph's nodes are not among them.
  void OnAbort(Behavior& agent) const override {
    if (behaviorGraph) behaviorGraph->Abort(agent);
  }
};
QUORVEL_REGISTER(NodeBehaviorGraph);

void Blackboard::Item::Describe(TypeBuilder<Item>& type) {
  type.Field("name", &Item::name);
  type.Field("type", &Item::type);
}

void Blackboard::Describe(TypeBuilder<Blackboard>& type) { type.Field("list", &Blackboard::list); }

void BehaviorGraph::Describe(TypeBuilder<BehaviorGraph>& type) {
  type.Field("root", &BehaviorGraph::root);
  type.Field("nodes", &BehaviorGraph::nodes);
  type.Field("blackboard", &BehaviorGraph::blackboard);
}
QUORVEL_REGISTER(BehaviorGraph);

void BehaviorGraph::OnLoaded(const LoadInfo&) {
  // A stack: the root goes on last and so comes off first, and outputs are pushed in reverse. A
  // root with the outputs A and B, where A has the output C, is listed as root, A, C, B, and new
  // slots are given in that order. Listed nodes that the root does not reach follow.
  std::vector<Handle<Node>> pending(nodes.rbegin(), nodes.rend());
  pending.push_back(root);
  nodes.clear();
  std::set<const Node*> seen;
  while (!pending.empty()) {
    Node* node = pending.back().Get();
    pending.pop_back();
    // Keeps a node that is reached twice, as in a cycle, from being listed again.
    if (!node || !seen.insert(node).second) continue;
    // A node that another graph has loaded with keeps its slot, since agents may hold records there already.
    if (!node->graph) node->TakeNextSlot();
    nodes.emplace_back(node)->graph = this;
    for (const Handle<Node> output : node->Outputs()) {
      if (output) output->input = node;
    }
    pending.insert(pending.end(), node->Outputs().rbegin(), node->Outputs().rend());
  }
}

Node::Return BehaviorGraph::Execute(Behavior& agent) const {
  const NodeRoot* first = root.Get();
  // A graph without a root counts as done at once.
  if (!first) return Node::Return::Success;
  // A graph too deep is so at every tick: it is told once.
  const DepthGuard::Watch watch(Node::kWhatNests);
  const Node::Return result = first->Execute(agent.gameObject(), agent);
  // The flag belongs to the graph and not to the agent, so the first agent that goes too deep
  // reports for all.
  if (watch.Refused() && !std::exchange(reportedTooDeep_, true)) {
    LogError("the behaviour graph \"{}\" of \"{}\" nests deeper than the depth limit of {}: what lies beyond fails",
             name, agent.gameObject().name, DepthGuard::kLimit);
  }
  return result;
}

void BehaviorGraph::Abort(Behavior& agent) const {
  if (root) root->AbortNode(agent);
}

std::vector<Blackboard::Item> BehaviorGraph::GetBlackboardItems() const {
  std::vector<const BehaviorGraph*> visited;
  std::vector<Blackboard::Item> items;
  CollectItems(visited, items);
  return items;
}

void BehaviorGraph::CollectItems(std::vector<const BehaviorGraph*>& visited,
                                 std::vector<Blackboard::Item>& items) const {
  // Ends the recursion where graphs contain each other.
  if (std::find(visited.begin(), visited.end(), this) != visited.end()) return;
  visited.push_back(this);
  items.insert(items.end(), blackboard.list.begin(), blackboard.list.end());
  for (const Handle<Node> node : nodes) {
    const auto subGraph = node.As<NodeBehaviorGraph>();
    if (subGraph && subGraph->behaviorGraph) subGraph->behaviorGraph->CollectItems(visited, items);
  }
}

}  // namespace quorvel
