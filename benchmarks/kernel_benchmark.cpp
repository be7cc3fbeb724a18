/*
 * Times two basic costs of the scene: copying and destroying a small tree of objects that refer to
 * each other, and stepping many action lists that only wait. The prefabs are written as JSON
 * files, and what is created from them lives in a test game that is local to each benchmark.
 */
#include <benchmark/benchmark.h>

#include "core/actions/actions.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "support/test_game.h"

namespace quorvel {
namespace {

/// Five objects, each with a component that refers to another.
void CopyAndDestroyFiveObjects(benchmark::State& state) {
  TestGame game;
  game.WriteFile("Five.json", R"({"components": [{"$type": "Actions", "actionsList": "#list"}], "children": [
    {"name": "List", "id": "list", "components": [{"$type": "IActionsList", "actions": ["#a", "#b", "#c"]}]},
    {"name": "A", "id": "a", "components": [{"$type": "ActionWait"}]},
    {"name": "B", "id": "b", "components": [{"$type": "ActionWait"}]},
    {"name": "C", "id": "c", "components": [{"$type": "ActionWait"}]}]})");
  game.LoadScene("");
  const Handle<GameObject> original = Resources::Load<GameObject>("Five");
  for (auto _ : state) {
    Destroy(Instantiate(*original));
    // No frame is stepped in this loop, so what was destroyed is cleared by this call in each
    // iteration, and its cost is part of the result.
    World::DestroyDoomed();
  }
}
BENCHMARK(CopyAndDestroyFiveObjects);

void FrameOfWaitingLists(benchmark::State& state) {
  TestGame game;
  // A wait of 1e9 seconds cannot end during the run, so each list is still waiting in every timed
  // frame.
  game.WriteFile(
      "List.json",
      R"({"components": [{"$type": "Actions", "actionsList": [{"$type": "ActionWait", "waitTime": 1e9}]}]})");
  game.LoadScene("");
  for (int i = 0; i < state.range(); ++i) Instantiate(*Resources::Load<Actions>("List"))->Execute();
  for (auto _ : state) game.Step();
  // The time of a frame divided by the number of lists: 5 ms for 10,000 lists shows as 0.5
  // microseconds.
  state.counters["per list"] = {static_cast<double>(state.range()),
                                benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
BENCHMARK(FrameOfWaitingLists)->Arg(10'000);

}  // namespace
}  // namespace quorvel
