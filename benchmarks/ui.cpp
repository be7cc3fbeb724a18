#include <benchmark/benchmark.h>

#include "engine/render/canvas_drawing.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/test_game.h"

namespace quorvel {
namespace {

/// Whole frames of the theme gallery, with its triangles, while `change` alters something in each.
void RunGallery(benchmark::State& state, void (*change)(int frame)) {
  TestGame game;
  game.OpenScene("ThemeGallery");
  std::vector<CanvasDrawing> drawings;
  for (auto _ : state) {
    change(Time::Frame());
    game.Step();
    drawings.clear();
    CollectCanvases(drawings);
  }
  state.counters["drawCalls"] = static_cast<double>(drawings.at(0).geometry->batches.size());
}

BENCHMARK_CAPTURE(RunGallery, AtRest, [](int) {});
BENCHMARK_CAPTURE(RunGallery, BarMoving,
                  [](int frame) { TestGame::Find<Image>("Bar").fillAmount = static_cast<float>(frame % 100) / 100; });
BENCHMARK_CAPTURE(RunGallery, TextChanging,
                  [](int frame) { TestGame::Find<Text>("Bar").text = std::to_string(frame); });

}  // namespace
}  // namespace quorvel
