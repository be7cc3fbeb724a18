#pragma once

#include <cstdint>

namespace quorvel {

/// The points at which services plug in, in the order in which they come. The kernel's own steps stand between them.
enum class FramePhase {
  Startup,           ///< Once, before the first scene loads.
  SceneLoaded,       ///< Whenever a scene has woken, before its components start.
  FirstSceneLoaded,  ///< Once, after the first of those.

  Input,
  SceneChange,  ///< Scenes that were asked for open and close. Then components start.
  Physics,      ///< In each fixed step, after the components' `FixedUpdate`.
  Pointer,      ///< Pointer and UI events. Then `Update`, routines, and the start of what those made.
  Navigation,
  Animation,    ///< With its IK pass. Then `LateUpdate`.
  Constraints,  ///< What follows final poses. Then doomed objects are destroyed.
  Commit,       ///< The key-value store is written. Comes once more when the run ends.
  Layout,
  Effects,  ///< Particles, sound, video and visibility: what goes on even when nothing is drawn.
  Draw,

  Shutdown,  ///< Once, after every object and asset is gone.
};

/// Has a function called in a phase of every run: `const FrameHook step(FramePhase::Physics, &Step);` at namespace
/// scope. Within a phase the lower `order` comes first.
class FrameHook {
public:
  FrameHook(FramePhase phase, void (*call)(), int order = 0);

  static void RunPhase(FramePhase phase);
};

/// One run of the engine. Making it resets all `PerRun` state; destroying it quits. There is one at a time.
class Run {
public:
  explicit Run(std::uint64_t seed = 0);
  ~Run();
  Run(const Run&) = delete;

  /// Call it once the services are configured, and then load the first scene.
  void Start();
  /// One frame, `realDelta` seconds after the one before.
  void Step(float realDelta);

  /// Asks whoever drives the run to end it after this frame.
  static void RequestQuit();
  static bool IsQuitRequested();
  /// True from the quit notice on.
  static bool IsQuitting();

private:
  static void RunFixedSteps();
};

}  // namespace quorvel
