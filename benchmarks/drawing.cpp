/*
 * Builds a large scene as JSON text and times stepping it, drawing it and reading the picture
 * back, at the lowest and the highest quality. The scene is the same for both, so the rows differ
 * by the settings alone. A first frame is drawn before the loop, which supplies the draw
 * statistics and keeps first-use work out of the timing.
 */
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/math/random.h"
#include "engine/render/drawing.h"
#include "engine/render/quality_settings.h"
#include "support/test_game.h"

namespace quorvel {
namespace {

/// A wooded camp at dusk: the Outpost's ground, 1,500 props of twenty kinds, lamps, and forty characters.
std::string BusyCamp() {
  std::string objects = R"(
    {"tag": "MainCamera", "position": [-34, 3.5, -4], "rotation": [12, 80, 0], "components": [
      {"$type": "Camera", "farClipPlane": 100},
      {"$type": "Environment", "fog": true, "fogStart": 15, "fogEnd": 110}]},
    {"rotation": [20, -120, 0], "components": [{"$type": "Light", "type": "Directional", "intensity": 1.5}]},
    {"template": "Models/Terrain/Outpost"}, {"template": "Models/Terrain/OutpostScenery"})";
  // A fixed seed gives the same places in each run, so results can be compared. Adding or
  // reordering a call to strew moves everything strewn after it.
  RandomStream chance(1);
  const auto strew = [&](int count, std::string_view fields) {
    for (int i = 0; i < count; ++i) {
      // The two draws are made in this order, x and then z, as each declarator is complete before
      // the next begins.
      const float x = chance.Range(-47.f, 47.f), z = chance.Range(-22.f, 22.f);
      // Starts with a comma because the list already holds objects.
      objects += fmt::format(R"(, {{"position": [{}, 0, {}], "rotation": [0, {}, 0], {}}})", x, z, i * 77, fields);
    }
  };
  const auto model = [](std::string_view folder, std::string_view name) {
    return fmt::format(R"("template": "Models/{}/{}")", folder, name);
  };
  // Four kinds of 315 make 1,260, and the sixteen kinds below, 15 of each, add 240: the 1,500
  // props.
  for (const char* name : {"Grass", "FlowersWhite", "FlowersPink", "Pebbles"}) strew(315, model("Props", name));
  for (const char* name : {"Pine", "PineSmall", "Birch", "Stump", "Log", "Bush", "Rock", "Crate", "Barrel", "Fence",
                           "Torch", "LanternPost", "Target", "Barricade", "BannerRed", "Supplies"}) {
    strew(15, model("Props", name));
  }
  for (const char* name : {"Shambler", "Runner", "Brute", "Guard"}) strew(10, model("Characters", name));
  strew(16, R"("components": [{"$type": "Light", "range": 8, "intensity": 2}])");
  return objects;
}

/// At 1280 by 720, and with reading the pixels back, which is what makes the device finish.
void DrawnFrame(benchmark::State& state, QualitySettings quality) {
  TestGame game;
  game.LoadScene(BusyCamp());
  QualitySettings::Current() = quality;
  const Handle<Texture2D> picture = CreateAsset<Texture2D>();
  game.Step();
  CaptureScreen(*picture);
  // Read from the one frame just drawn, not averaged over the loop.
  state.counters["drawCalls"] = LastDrawStatistics().drawCalls;
  state.counters["triangles"] = LastDrawStatistics().triangles;
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    game.Step();
    CaptureScreen(*picture);
  }
}
// The braces do not shield their commas from the preprocessor; the macro takes the rest of its
// arguments as a variadic list, which puts the value together again. Wall time is used because the
// CPU time measured by default is that of the main thread alone.
BENCHMARK_CAPTURE(DrawnFrame, lowest, {ShadowQuality::Disable, 0, 3, false})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DrawnFrame, highest, {ShadowQuality::All, 8, 0, true})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quorvel
