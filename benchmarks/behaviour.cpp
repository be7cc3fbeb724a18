/*
 * Times game frames in which a thousand agents run the same behaviour tree, built as nested JSON
 * from the task outwards. The results show the allocations of a frame and the time for one agent.
 */
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "behaviour/behavior.h"
#include "engine/scene/instantiate.h"
#include "support/test_game.h"

namespace quorvel {
namespace {

/// A selector over four sequences of four guarded tasks. Each sequence fails at its last task, so all are visited.
void TickOf21Nodes(benchmark::State& state) {
  // Doubled braces come out of the formatter as single ones, and a bool is written as true or
  // false, which is valid JSON.
  const auto task = [](bool passes) {
    return fmt::format(R"({{"$type": "NodeTask", "conditions": [{{"$type": "ConditionSimple", "satisfied": {}}}]}})",
                       passes);
  };
  const std::string sequence =
      fmt::format(R"({{"$type": "NodeComposite", "composite": "Sequence", "outputs": [{0}, {0}, {0}, {1}]}})",
                  task(true), task(false));
  TestGame game;
  game.WriteFile("Agent.json",
                 fmt::format(R"({{"components": [{{"$type": "Behavior", "behaviorGraph": {{"root": {{"outputs": [
    {{"$type": "NodeComposite", "outputs": [{0}, {0}, {0}, {0}]}}]}}}}}}]}})",
                             sequence));
  game.LoadScene("");
  for (int i = 0; i < state.range(); ++i) Instantiate(*Resources::Load<GameObject>("Agent"));
  game.Step(2);

  const AllocationCounter allocations(state);
  for (auto _ : state) game.Step();
  // Divides the time of an iteration by the number of agents: a frame of 2 ms with 1000 agents
  // shows as 2 microseconds.
  state.counters["per agent"] = {static_cast<double>(state.range()),
                                 benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
BENCHMARK(TickOf21Nodes)->Arg(1000);

}  // namespace
}  // namespace quorvel
