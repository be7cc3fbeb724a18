/*
 * Times frames in which the camera is kept turning round a player among obstacles, with
 * allocations counted. The 60 steps before the loop let the scene start and the camera settle.
 */
#include "allocation_counter.h"
#include "characters/camera/adventure_motor.h"
#include "characters/camera/camera_controller.h"
#include "core/services/hooks.h"
#include "support/physics_scenes.h"
#include "support/test_game.h"

namespace quorvel {
namespace {

/// The game's camera, shaking, circles a player who stands among boxes.
void OrbitCamera(benchmark::State& state) {
  TestGame game;
  game.LoadScene(R"({"name": "Player", "components": [{"$type": "HookPlayer"}]}, {"template": "Characters/Camera"})");
  AddYardOfBoxes();
  game.Find("Player").transform().SetPosition(PlaceInYard(500));
  HookCamera::Get<CameraController>()->SetSustainShake({0, 5, 0.2f});
  game.Step(60);
  // Looked up once, outside the loop, so that the search is not timed.
  CameraMotorTypeAdventure& orbit = game.Find<CameraMotorTypeAdventure>("Orbit");
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    // Changed before the step, so that each timed frame has a new angle to follow.
    orbit.targetRotationX += 3;
    game.Step();
  }
}
BENCHMARK(OrbitCamera)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel
