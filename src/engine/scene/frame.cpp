/*
 * Drives a run of the engine one frame at a time. Each step moves the clock on, then alternates
 * between the hooks of the frame phases and the world's own work, in one set order. Hooks are kept
 * in a table that outlives runs, whereas the quit flags belong to a single run.
 */
#include "engine/scene/frame.h"

#include "engine/math/random.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace quorvel {
namespace {

/// After a stall the game slows down rather than leaps.
constexpr float kLongestFrame = 0.1f;
constexpr int kMaxFixedSteps = 16;

struct QuitState {
  // `Step` does not look at this; whoever drives the run polls it between frames.
  bool requested = false;
  bool quitting = false;
};
PerRun<QuitState> quitState;

// The table is made on first use, so hooks at namespace scope in other sources can register before
// this one is initialized. Hooks of equal order keep the order in which they were registered.
std::multimap<int, void (*)()>& HooksOf(FramePhase phase) {
  static std::array<std::multimap<int, void (*)()>, static_cast<size_t>(FramePhase::Shutdown) + 1> hooks;
  return hooks[static_cast<size_t>(phase)];
}

}  // namespace

FrameHook::FrameHook(FramePhase phase, void (*call)(), int order) { HooksOf(phase).emplace(order, call); }

void FrameHook::RunPhase(FramePhase phase) {
  for (const auto& [order, call] : HooksOf(phase)) {
    try {
      call();
    } catch (const std::exception& error) {
      Log(LogLevel::Error, error.what());
    }
  }
}

Run::Run(std::uint64_t seed) {
  ResetPerRunState();
  Random() = RandomStream(seed);
}

// The flag goes up first, so that code called during the quit can already tell. The state is reset
// last, because the hooks of both phases may still read it.
Run::~Run() {
  quitState->quitting = true;
  World::Quit();
  FrameHook::RunPhase(FramePhase::Commit);
  FrameHook::RunPhase(FramePhase::Shutdown);
  ResetPerRunState();
}

void Run::RequestQuit() { quitState->requested = true; }
bool Run::IsQuitRequested() { return quitState->requested; }
bool Run::IsQuitting() { return quitState->quitting; }

void Run::Start() { FrameHook::RunPhase(FramePhase::Startup); }

void Run::Step(float realDelta) {
  Time::Clock& clock = *Time::clock_;
  ++clock.frame;
  clock.realDelta = realDelta;
  clock.realNow += realDelta;
  // After a stall of 0.5 s at scale 1, `realNow` gains 0.5 but `now` only 0.1.
  clock.delta = std::min(realDelta, kLongestFrame) * clock.scale;
  clock.now += clock.delta;

  FrameHook::RunPhase(FramePhase::Input);
  FrameHook::RunPhase(FramePhase::SceneChange);
  World::RunStarts();
  RunFixedSteps();
  FrameHook::RunPhase(FramePhase::Pointer);
  World::RunUpdates();
  Scheduler::Step();
  World::RunStarts();
  FrameHook::RunPhase(FramePhase::Navigation);
  FrameHook::RunPhase(FramePhase::Animation);
  World::RunLateUpdates();
  FrameHook::RunPhase(FramePhase::Constraints);
  World::DestroyDoomed();
  FrameHook::RunPhase(FramePhase::Commit);
  FrameHook::RunPhase(FramePhase::Layout);
  FrameHook::RunPhase(FramePhase::Effects);
  FrameHook::RunPhase(FramePhase::Draw);
}

void Run::RunFixedSteps() {
  Time::Clock& clock = *Time::clock_;
  const double now = clock.now;
  const float delta = clock.delta;
  // With a fixed step of 0.02, `fixedNow` at 1.00 and `now` at 1.05, two steps run and 0.01 is
  // left for a later frame.
  for (int steps = 0; clock.fixedNow + clock.fixedDelta <= now; ++steps) {
    // A step of zero would never catch up. At the limit the backlog is dropped, not carried over,
    // so one slow frame cannot burden the next.
    if (clock.fixedDelta == 0 || steps == kMaxFixedSteps) {
      clock.fixedNow = now;
      break;
    }
    // Code that reads the time in a fixed step sees the step's time; the frame's own values are
    // put back after the loop.
    clock.delta = clock.fixedDelta;
    clock.now = clock.fixedNow += clock.fixedDelta;
    World::RunFixedUpdates();
    FrameHook::RunPhase(FramePhase::Physics);
  }
  clock.now = now;
  clock.delta = delta;
  clock.fixedFraction = Progress(static_cast<float>(now - clock.fixedNow), clock.fixedDelta);
}

}  // namespace quorvel
