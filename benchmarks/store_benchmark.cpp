/*
 * Times filling a key-value store with 2000 records and committing them, in wall time so that
 * waiting for the disk counts.
 */
#include <benchmark/benchmark.h>

#include "engine/base/format.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/key_value_store.h"

namespace quorvel {
namespace {

void StoreCommits2000Records(benchmark::State& state) {
  KeyValueStore store;
  store.Open(DataFolder::Path() + "/benchmark.db");
  int round = 0;
  for (auto _ : state) {
    // The round makes the value differ from the one committed before under the same keys, so no
    // write can be skipped as unchanged.
    const std::string record = std::string(200, 'x') + ToText(++round);
    for (int i = 0; i < 2000; ++i) store.SetString(Format("gamedata:{0:D2}:record-{1}", 1, i), record);
    if (!store.Commit()) state.SkipWithError("The commit failed.");
  }
}
BENCHMARK(StoreCommits2000Records)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quorvel
