/*
 * Holds the picture size, full-screen flag, display size and vertical sync count in one `PerRun`
 * value, without touching a window. `Window::PumpEvents` compares the size and flag with the real
 * window and carries changes over, so a setter here takes effect there later.
 */
#include "engine/window/screen.h"

#include "engine/base/per_run.h"

namespace quorvel {
namespace {

struct ScreenState {
  Resolution resolution = Screen::kDefaultResolution;
  Resolution display = Screen::kDefaultResolution;
  bool fullScreen = false;
  bool isHeld = false;
  int vSyncCount = 1;
};

PerRun<ScreenState> screen;

}  // namespace

Resolution Screen::GetResolution() { return screen->resolution; }

void Screen::SetResolution(Resolution resolution, bool fullScreen) {
  // Both sides must fit: 0x720 and 20000x720 leave the old size, though the full-screen flag is
  // taken over even then.
  const auto [shorter, longer] = std::minmax(resolution.width, resolution.height);
  if (shorter > 0 && longer <= kMaxSide) screen->resolution = resolution;
  screen->fullScreen = fullScreen;
}

bool Screen::IsFullScreen() { return screen->fullScreen; }

void Screen::RestoreResolution(Resolution resolution, bool fullScreen) {
  if (!screen->isHeld) SetResolution(resolution, fullScreen);
}

void Screen::HoldResolution(bool holds) { screen->isHeld = holds; }

Resolution Screen::DisplayResolution() { return screen->display; }
void Screen::SetDisplayResolution(Resolution resolution) { screen->display = resolution; }

std::vector<Resolution> Screen::Resolutions() {
  const Resolution display = screen->display;
  std::vector<Resolution> resolutions;
  for (const int height : {480, 540, 720, 900, 1080, 1440, 2160}) {
    // A 1920x1080 display gives 853x480, 960x540, 1280x720 and 1600x900. The strict comparison
    // keeps its own size from being listed twice.
    if (height < display.height)
      resolutions.push_back({RoundToInt(1.0 * height * display.width / display.height), height});
  }
  resolutions.push_back(display);
  return resolutions;
}

int Screen::GetVSyncCount() { return screen->vSyncCount; }
void Screen::SetVSyncCount(int count) { screen->vSyncCount = count; }

}  // namespace quorvel
