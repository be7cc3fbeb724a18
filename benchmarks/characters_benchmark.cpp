#include "allocation_counter.h"
#include "characters/character/character.h"
#include "support/physics_scenes.h"
#include "support/test_game.h"

namespace quorvel {
namespace {

/// Characters without models follow a circling target between 100 boxes, and bump into each other.
void CharactersFollowing(benchmark::State& state, bool useNavigationMesh) {
  constexpr int kWarmUpFrames = 900;  // Long enough for everyone to have gathered round the target.
  TestGame game;
  AddYardOfBoxes();
  Transform& target = GameObject::Create("Target").transform();
  for (int i = 0; i < state.range(0); ++i) {
    CharacterLocomotion& locomotion =
        AddController(PlaceInYard(i)).gameObject().AddComponent<Character>()->characterLocomotion;
    locomotion.canUseNavigationMesh = useNavigationMesh;
    locomotion.FollowTarget(target, 0.5f, 1);
  }
  const auto frame = [&] {
    target.SetPosition(Euler(0, Time::Now() * 6, 0) * kForward * 18.f);
    game.Step();
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  const AllocationCounter allocations(state);
  for (auto _ : state) frame();
}
BENCHMARK_CAPTURE(CharactersFollowing, Straight, false)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CharactersFollowing, OnTheMesh, true)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
