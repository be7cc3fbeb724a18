#include "engine/application/application.h"

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/application/script.h"
#include "engine/audio/audio_device.h"
#include "engine/base/log.h"
#include "engine/content/refusals.h"
#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "engine/scene/frame.h"
#include "engine/storage/data_folder.h"
#include "engine/window/window.h"

namespace quorvel {
namespace {

constexpr float kFixedFrame = 1.f / 60;

/// Keeps a window that does not wait for its display from spinning.
constexpr std::chrono::microseconds kShortestFrame(1'000'000 / 250);

class MainLoop final : public ScriptHost {
public:
  MainLoop(Run& run, const LaunchOptions& options)
      : run_(run), isFixed_(options.IsFixed()), framesLeft_(options.frames) {}

  bool Step() override {
    if (!Window::PumpEvents()) Run::RequestQuit();
    if (Run::IsQuitRequested() || (framesLeft_ && (*framesLeft_)-- <= 0)) return false;
    run_.Step(isFixed_ ? kFixedFrame : WaitForFrame());
    Window::Present(isFixed_ ? 0 : Screen::GetVSyncCount());
    return true;
  }

private:
  using Clock = std::chrono::steady_clock;

  /// Returns the seconds since the last frame began.
  float WaitForFrame() {
    std::this_thread::sleep_until(frameStart_ + kShortestFrame);
    const Clock::time_point before = std::exchange(frameStart_, Clock::now());
    return std::chrono::duration<float>(frameStart_ - before).count();
  }

  Run& run_;
  bool isFixed_;
  std::optional<std::int64_t> framesLeft_;
  Clock::time_point frameStart_ = Clock::now();
};

/// The graphics driver keeps the shaders that it compiles under the user's home unless told otherwise, and reads where
/// once, when it loads. A place that the user chose stands.
void KeepDriverCacheIn(const std::string& dataFolder) {
  const std::string cache = dataFolder + "/shader-cache";
  for (const char* variable : {"MESA_SHADER_CACHE_DIR", "__GL_SHADER_DISK_CACHE_PATH"}) {
    setenv(variable, cache.c_str(), 0);
  }
}

void OpenDevices(const LaunchOptions& options) {
  Input::SetPlatform(options.platform);
  const Resolution size = options.size.value_or(Screen::kDefaultResolution);
  Screen::SetResolution(size, false);
  Screen::SetDisplayResolution(size);
  Screen::HoldResolution(options.size.has_value());
  if (options.headless) return;

  if (Window::Open(options.title.c_str())) {
    AudioDevice::OpenSpeakers();
  } else if (!options.scriptFile && !options.frames) {
    throw Error("there is no display to play on; --headless runs without one");
  }
  // A script's points are meant for the size that was asked for, whatever display shows them.
  if (options.scriptFile) Screen::SetDisplayResolution(size);
}

bool Play(const LaunchOptions& options) {
  std::optional<Script> script;
  if (options.scriptFile) script = Script::Load(*options.scriptFile);

  Run run(options.seed.value_or(options.IsFixed() ? 0 : std::random_device()()));
  DataFolder::Open(options.dataFolder);
  KeepDriverCacheIn(DataFolder::Path());
  OpenDevices(options);
  Resources::SetFolders(options.contentFolders);
  run.Start();
  // A database with a mistake counts too: the game would go on with an empty one.
  if (WasAnyFileRefused() || !Scenes::LoadNow(options.scene) || WasAnyFileRefused()) return false;

  MainLoop loop(run, options);
  if (script) {
    script->Play(loop);
  } else {
    while (loop.Step()) continue;
  }
  return true;
}

}  // namespace

int RunApplication(const LaunchOptions& options) {
  bool succeeded = false;
  try {
    succeeded = Play(options);
  } catch (const std::exception& error) {
    Log(LogLevel::Error, error.what());
  }
  Window::Close();
  return succeeded ? 0 : 1;
}

}  // namespace quorvel
