/*
 * Times one evaluation of a formula that mixes a passed value, stats and an attribute, with its
 * allocations. The stats come from a database file that has to be written before the scene is
 * loaded. The formula object is built once, outside the loop.
 */
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "stats/stats.h"
#include "support/test_game.h"

namespace quorvel {
namespace {

void CalculateFormula(benchmark::State& state) {
  TestGame game;
  game.WriteFile("Quorvel/Databases/DatabaseStats.json", R"({"$type": "DatabaseStats",
    "statsAsset": {"stats": [
      {"$id": "vigour", "uniqueID": "vigour", "stat": {"uniqueName": "vigour", "baseValue": 90}},
      {"uniqueID": "strength", "stat": {"uniqueName": "strength", "baseValue": 12}},
      {"uniqueID": "level", "stat": {"uniqueName": "level", "baseValue": 5}}]},
    "attrsAsset": {"attributes": [{"uniqueID": "health", "attribute": {"uniqueName": "health", "stat": "#vigour"}}]}})");
  game.LoadScene(R"({"name": "It", "components": [{"$type": "Stats"}]})");
  Stats* stats = &game.Find<Stats>("It");
  const Formula formula("(this[value]+stat[strength]*2)*(1+stat[level]/10)-floor[attr[health]/4]");
  // With 6 passed in: (6 + 12 * 2) * (1 + 5 / 10) is 45, and floor(90 / 4) is 22, which leaves 23.
  // A change to the database above changes this number.
  if (formula.Calculate(6, stats, nullptr) != 23) state.SkipWithError("the result is wrong");

  const AllocationCounter allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(formula.Calculate(6, stats, nullptr));
}
BENCHMARK(CalculateFormula);

}  // namespace
}  // namespace quorvel
