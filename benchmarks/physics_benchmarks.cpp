/*
 * Times movement by controllers, movement by navigation agents, the building of a navigation mesh
 * and ray casts. Both crowds chase one circling target through a shared helper, which runs the
 * warm-up frames and then the timed ones. The other two work on a hilly terrain made from a height
 * function.
 */
#include <benchmark/benchmark.h>

#include "engine/physics/physics.h"
#include "support/physics_scenes.h"
#include "support/test_game.h"

namespace quorvel {
namespace {

constexpr int kWarmUpFrames = 900;  ///< Long enough for everyone to have gathered round the target.

// Six degrees a second at a radius of 18 is about 1.9 metres a second and one lap a minute, slower
// than the 4 at which the controllers chase.
Vector3 CirclingTarget() { return Euler(0, Time::Now() * 6, 0) * kForward * 18.f; }
// The height stays between -5 and 5.
float Hills(float x, float z) { return 3 * std::sin(x / 9) + 2 * std::cos(z / 7); }

template <class Frame>
void MeasureFrames(benchmark::State& state, TestGame& game, const Frame& frame) {
  // The step comes first and the callback second, here as in the timed loop, so what the callback
  // asks of the agents is acted on in the step after it. Both are timed.
  for (int i = 0; i < kWarmUpFrames; ++i) game.Step(), frame();
  for (auto _ : state) game.Step(), frame();
}

void ControllersChasing(benchmark::State& state) {
  TestGame game;
  AddYardOfBoxes();
  std::vector<CharacterController*> controllers;
  for (int i = 0; i < state.range(0); ++i) controllers.push_back(&AddController(PlaceInYard(i)));
  MeasureFrames(state, game, [&] {
    const Vector3 target = CirclingTarget();
    for (CharacterController* controller : controllers) {
      const Vector3 heading = Normalized(Flat(target - controller->transform().Position()));
      // The fall is a constant 9.8 metres a second and does not build up; the sum is a speed, and
      // the frame's length turns it into a distance.
      controller->Move((heading * 4.f + kDown * 9.8f) * TestGame::kFrame);
    }
  });
}
BENCHMARK(ControllersChasing)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

void AgentsChasing(benchmark::State& state) {
  TestGame game;
  AddYardOfBoxes();
  AddCrate({0, 1, 38});
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < state.range(0); ++i) {
    agents.push_back(AddController(PlaceInYard(i)).gameObject().AddComponent<NavMeshAgent>().Get());
    agents.back()->radius = 0.3f;
    agents.back()->acceleration = 25;
  }
  MeasureFrames(state, game, [&] {
    const Vector3 target = CirclingTarget();
    // Set anew in each frame. Where the mesh has no point within 1 of the target, the target
    // itself is passed on.
    for (NavMeshAgent* agent : agents) agent->SetDestination(NavMesh::SamplePosition(target, 1).value_or(target));
  });
}
BENCHMARK(AgentsChasing)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

/// The argument is the terrain's side in metres.
void BakeNavigationMesh(benchmark::State& state) {
  TestGame game;
  AddTerrain(static_cast<int>(state.range(0)), &Hills);
  GameObject& props = GameObject::Create("Props");
  for (int i = 0; i < 200; ++i) {
    // Turning by 137.5 degrees and growing with the square root spreads the boxes evenly over a
    // disc. With a side of 80, box 50 lies at 0.5 * 40 = 20 from the centre.
    const Vector3 place = Euler(0, i * 137.5f, 0) * kForward * (std::sqrt(i / 200.f) * state.range(0) / 2);
    // The boxes hang under an object of their own, so switching the terrain off and on below
    // leaves them active.
    AddBox(place + kUp * Hills(place.x, place.z), {2, 4, 2}).transform().SetParent(props.transform());
  }
  for (auto _ : state) {
    TestGame::Find("Terrain").SetActive(false);
    TestGame::Find("Terrain").SetActive(true);
    // The query follows the switching so that a mesh built only when it is needed is still built
    // inside the timed part.
    benchmark::DoNotOptimize(NavMesh::SamplePosition(kZero, 5));
  }
}
BENCHMARK(BakeNavigationMesh)->Arg(80)->Arg(200)->Unit(benchmark::kMillisecond);

void RayAcrossTerrain(benchmark::State& state) {
  TestGame game;
  AddTerrain(200, &Hills);
  AddYardOfBoxes();
  float heading = 0;
  // Seven has no factor in common with 360, so 360 rays are cast before a direction comes round
  // again.
  for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast({kUp * 6.f, Euler(3, heading += 7, 0) * kForward}));
}
BENCHMARK(RayAcrossTerrain)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel
