/*
 * Gives nodes their slots, reads them from content and carries aborts and resets down the tree.
 * The slots come from one counter for all graphs. Setters of outputs and conditions raise
 * `ReferenceChanges::count`, because pointers to these are kept elsewhere. An abort follows only
 * nodes that have a state and calls their `OnAbort`, whereas a reset visits all outputs and just
 * clears records.
 */
#include "behaviour/node.h"

#include "behaviour/behavior.h"
#include "engine/base/depth_guard.h"
#include "engine/scene/reference_changes.h"

namespace quorvel {
namespace {

PerRun<size_t> nodeCount;

}  // namespace

Node::Node() : slot_((*nodeCount)++) {}

// Replaces the number drawn in the constructor, so that nodes numbered in one go lie side by side.
void Node::TakeNextSlot() { slot_ = (*nodeCount)++; }

void Node::Describe(TypeBuilder<Node>& type) {
  type.Field("graph", &Node::graph);
  type.Property("useConditionsList", &Node::UseConditionsList, &Node::SetUseConditionsList);
  type.Property("prefabConditionsList", &Node::PrefabConditionsList, &Node::SetPrefabConditionsList);
  type.Field("useActionsList", &Node::useActionsList);
  type.Field("prefabActionsList", &Node::prefabActionsList);
  type.Field("input", &Node::input);
  type.Property("outputs", &Node::Outputs, &Node::SetOutputs);
  type.Field("mode", &Node::mode);

  // "conditions" and "actions" each give a list and switch it on.
  type.ShortForm([](Node& node, const Json& json, Reader& reader) {
    Handle<IConditionsList> conditions;
    if (reader.ReadMember(conditions, json, "conditions")) {
      node.SetPrefabConditionsList(conditions);
      node.SetUseConditionsList(true);
    }
    // The flag takes whatever `ReadMember` returns and so is written in both cases, while the
    // conditions above are touched only when it returns true.
    node.useActionsList = reader.ReadMember(node.prefabActionsList, json, "actions");
    reader.ReadFields(node.Type().Described(), static_cast<Object*>(&node), json,
                      {"$type", "$id", "conditions", "actions"});
    return true;
  });
}
QUORVEL_REGISTER(Node);

void Node::SetUseConditionsList(bool use) {
  useConditionsList_ = use;
  ++ReferenceChanges::count;
}

void Node::SetPrefabConditionsList(Handle<IConditionsList> list) {
  prefabConditionsList_ = list;
  ++ReferenceChanges::count;
}

void Node::SetOutputs(std::vector<Handle<Node>> outputs) {
  outputs_ = std::move(outputs);
  ++ReferenceChanges::count;
}

void Node::OnAbort(Behavior& agent) const {
  for (const Handle<Node> output : outputs_) {
    if (output) output->AbortNode(agent);
  }
}

void Node::ResetOutputStates(Behavior& agent, bool caller) const {
  // Unlike an abort, this does not stop at a node whose state is `None`, so in a cycle the depth
  // guard is what ends it.
  const DepthGuard guard(kWhatNests);
  if (!guard) return;
  agent.RecordOf(*this).state = Return::None;
  if (!caller) agent.RecordOf(*this).passCount = 0;
  for (const Handle<Node> output : outputs_) {
    if (output) output->ResetOutputStates(agent, false);
  }
}

Node::Return NodeRoot::UpdateNode(Handle<GameObject> invoker, Behavior& agent) const {
  const Node* output = OnlyOutput();
  // `None` is no end: `Behavior::Execute` leaves a running agent running after it.
  return output ? output->Execute(invoker, agent) : Return::None;
}
QUORVEL_REGISTER(NodeRoot);

}  // namespace quorvel
