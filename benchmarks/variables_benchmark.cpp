#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "core/actions/actions.h"
#include "core/save/save_load_manager.h"
#include "core/services/database_general.h"
#include "core/variables/variables_manager.h"
#include "support/test_game.h"

namespace quorvel {
namespace {

std::string Repeated(std::string_view item, std::int64_t count) {
  std::string items(item);
  while (--count > 0) items.append(",").append(item);
  return items;
}

/// One run of a list of that many steps; with one step, "per step" includes all that starting and ending a list costs.
void AddToANamedGlobal(benchmark::State& state) {
  TestGame game;
  game.WriteFile(
      "Quorvel/Databases/DatabaseVariables.json",
      R"({"$type": "DatabaseVariables", "variables": {"references": [{"name": "Player_Points", "value": 0}]}})");
  const std::string steps =
      Repeated(R"({"$type": "ActionVariableAdd", "variable": {"global": "Player_Points"}})", state.range());
  game.LoadScene(R"({"name": "It", "components": [{"$type": "Actions", "actionsList": [)" + steps + "]}]}");
  Actions& actions = game.Find<Actions>("It");
  actions.Execute();
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) actions.Execute();
  }
  if (VariablesManager::GetGlobal("Player_Points") == 0) state.SkipWithError("nothing was added");
  state.counters["per step"] = {static_cast<double>(state.range()),
                                benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
BENCHMARK(AddToANamedGlobal)->Arg(1)->Arg(100);

/// A saved scene of that many objects, each with a local variable. Loads leave the scene open.
std::vector<Handle<LocalVariables>> OpenSavedScene(TestGame& game, std::int64_t count) {
  game.LoadScene(Repeated(
      R"({"components": [{"$type": "LocalVariables", "references": [{"name": "health", "value": 0}]}]})", count));
  game.Step();
  DatabaseGeneral::Load()->saveScenes = false;
  SaveLoadManager::Instance()->Save(1);
  return FindComponents<LocalVariables>();
}

/// Every record has changed, and is on the disk afterwards.
void SaveRecords(benchmark::State& state) {
  TestGame game;
  const std::vector<Handle<LocalVariables>> stores = OpenSavedScene(game, state.range());
  for (auto _ : state) {
    for (const Handle<LocalVariables> store : stores) ++store->Get("health")->varNum.value;
    SaveLoadManager::Instance()->Save(1);
  }
}
BENCHMARK(SaveRecords)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

void LoadRecords(benchmark::State& state) {
  TestGame game;
  OpenSavedScene(game, state.range());
  for (auto _ : state) SaveLoadManager::Instance()->Load(1);
}
BENCHMARK(LoadRecords)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
