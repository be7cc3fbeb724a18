/*
 * Times whole frames of one UI scene, including the collecting of its canvases, under three kinds
 * of change: none, a moving fill and a new text. Each variant passes a function that is called
 * before the step, so its change is part of the frame being timed.
 */
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/render/canvas_drawing.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/test_game.h"

namespace quorvel {
namespace {

/// Whole frames of the theme gallery, with its triangles, while `change` alters something in each.
void RunGallery(benchmark::State& state, void (*change)(GameObject& bar, int percent)) {
  TestGame game;
  game.OpenScene("ThemeGallery");
  std::vector<CanvasDrawing> drawings;
  GameObject& bar = game.Find("Bar");
  const auto frame = [&] {
    change(bar, Time::Frame() % 100);
    game.Step();
    // Clearing keeps the vector's capacity, so its own storage need not be allocated again in each
    // frame.
    drawings.clear();
    CollectCanvases(drawings);
  };
  // One hundred frames take the percentage once through 0 to 99, so each value has been shown
  // before the timing starts.
  for (int warmUp = 0; warmUp < 100; ++warmUp) frame();
  const AllocationCounter allocations(state);
  for (auto _ : state) frame();
  state.counters["drawCalls"] = static_cast<double>(drawings.at(0).geometry->batches.size());
}

BENCHMARK_CAPTURE(RunGallery, AtRest, [](GameObject&, int) {});
BENCHMARK_CAPTURE(RunGallery, BarMoving, [](GameObject& bar, int percent) {
  bar.GetComponent<Image>()->fillAmount = static_cast<float>(percent) / 100;
});
BENCHMARK_CAPTURE(RunGallery, TextChanging,
                  [](GameObject& bar, int percent) { bar.GetComponent<Text>()->text = std::to_string(percent); });

}  // namespace
}  // namespace quorvel
