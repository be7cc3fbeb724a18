/*
 * Runs a behaviour graph for one agent and keeps what the agent remembers of each node. `Update`
 * decides whether a tick is due; `Execute` walks the shared graph with the agent's own store, then
 * stops or restarts by `onComplete`. Starting and resetting only set a flag, and the store is
 * wiped at the next `Execute` that has a graph. `Reach` grows the store when the walk meets a slot
 * outside it.
 */
#include "behaviour/behavior.h"

#include <cstring>
#include <numeric>

#include "engine/math/random.h"

namespace quorvel {

void Behavior::Describe(TypeBuilder<Behavior>& type) {
  type.Field("behaviorGraph", &Behavior::behaviorGraph);
  type.Field("update", &Behavior::update);
  type.Field("frequency", &Behavior::frequency);
  type.Field("onComplete", &Behavior::onComplete);
  type.Reading("isExecuting", &Behavior::IsExecuting);
  type.Operation("Execute", &Behavior::Execute);
  type.Operation("StartExecuting", &Behavior::StartExecuting);
  type.Operation("Stop", &Behavior::Stop);
  // Ends the run just as "Stop" does, without regard to `onComplete`.
  type.Operation("Complete", &Behavior::Stop);
  type.Operation("ResetState", &Behavior::ResetState);
}
QUORVEL_REGISTER(Behavior);

// An item of the blackboard that the agent does not define itself gets a definition with its kind's default value.
void Behavior::Build() {
  // When two graphs list the same name, the second finds the definition just added to
  // `references`, so the first item's type holds.
  for (const auto& item : behaviorGraph ? behaviorGraph->GetBlackboardItems() : std::vector<Blackboard::Item>()) {
    const auto definesIt = [&](Handle<MBVariable> each) { return each && each->variable.name == item.name; };
    if (std::any_of(references.begin(), references.end(), definesIt)) continue;
    Variable& variable = references.emplace_back(gameObject().AddComponent<MBVariable>())->variable;
    variable.name = item.name;
    variable.type = item.type;
  }
  LocalVariables::Build();
}

void Behavior::Start() {
  LocalVariables::Start();
  StartExecuting();
}

void Behavior::StartExecuting() {
  if (behaviorGraph && !isExecuting_) resetStates_ = true;
  isExecuting_ = static_cast<bool>(behaviorGraph);
}

void Behavior::Update() {
  if (!isExecuting_) return;
  // With `SetFrequency`, a frequency of 4 lets a tick through once more than 0.25 s have passed
  // since the last one, forced ticks included; 0 lets none through.
  if (update == UpdateTime::EveryFrame || (frequency != 0 && Time::RealNow() > updateTime_ + 1.f / frequency))
    Execute();
}

void Behavior::Execute() {
  const BehaviorGraph* graph = behaviorGraph.Get();
  if (!graph) return;
  if (std::exchange(resetStates_, false) && !states_.empty()) {
    // A graph that ends at every tick starts again at the next, so this is done as often as the nodes are ticked.
    static_assert(std::is_trivially_copyable_v<NodeState> && Node::Return::None == Node::Return{});
    std::memset(static_cast<void*>(states_.data()), 0, states_.size() * sizeof(NodeState));  // Each is all zeros.
  }
  updateTime_ = Time::RealNow();

  const Node::Return result = graph->Execute(*this);
  if (result != Node::Return::Fail && result != Node::Return::Success) return;
  // Cleared before `StartExecuting`, which asks for a wiped store only when the agent is not
  // running.
  isExecuting_ = false;
  const OnComplete matching =
      result == Node::Return::Fail ? OnComplete::RepeatWhileFail : OnComplete::RepeatWhileSuccess;
  if (onComplete == OnComplete::RepeatForever || onComplete == matching) StartExecuting();
}

void Behavior::Reach(size_t first, size_t last) {
  if (states_.empty()) firstSlot_ = first;
  // With records for slots 10 to 14, a call for 7 to 16 puts 3 in front, moves `firstSlot_` to 7
  // and then grows the 8 records to 10.
  if (first < firstSlot_) {
    states_.insert(states_.begin(), firstSlot_ - first, NodeState());
    firstSlot_ = first;
  }
  if (last - firstSlot_ >= states_.size()) states_.resize(last - firstSlot_ + 1);
}

const std::vector<int>& Behavior::GetRandomIndexes(const Node& node) {
  std::vector<int>& order = randomIndexes_[node.Slot()];
  if (std::exchange(RecordOf(node).isShuffled, true) && order.size() == node.Outputs().size()) return order;
  order.resize(node.Outputs().size());
  std::iota(order.begin(), order.end(), 0);
  // `Range` has to leave out its upper bound, or the first swap could reach past the end.
  for (int k = static_cast<int>(order.size()) - 1; k > 0; --k) std::swap(order[k], order[Random().Range(0, k + 1)]);
  return order;
}

}  // namespace quorvel
