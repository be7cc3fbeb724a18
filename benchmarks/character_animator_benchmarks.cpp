/*
 * Times frames of a crowd of characters that are steered afresh before each step. The same
 * steering function drives the warm-up and the timed loop, so the loop starts with the crowd
 * already in motion, and the allocation counter is made between the two.
 */
#include "allocation_counter.h"
#include "characters/animation/character_animator.h"
#include "characters/character/character.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/instantiate.h"
#include "support/test_game.h"

namespace quorvel {
namespace {

/// Whole frames of characters that run in circles, with a masked state, head and foot IK and a dormant ragdoll each.
void AnimatedCharacters(benchmark::State& state) {
  TestGame game;
  // The box is 1 high and centred at -0.5, so its top lies at height 0, where the characters are
  // placed.
  game.LoadScene(R"({"position": [0, -0.5, 0], "components": [{"$type": "BoxCollider", "size": [400, 1, 400]}]})");
  for (int i = 0; i < state.range(0); ++i) {
    // Rows of ten, 10 apart; the integer division matters. Character 23 stands at x 30, z 20.
    const Vector3 place(i % 10 * 10, 0, i / 10 * 10);
    const Handle<GameObject> npc = Instantiate(*Resources::Load<GameObject>("Characters/Npc"), place, kIdentity);
    npc->GetComponent<CharacterAnimator>()->SetState(
        Resources::Load<AnimationClip>("Models/Characters/Clips#RifleHold"),
        Resources::Load<AvatarMask>("Weapons/Poses/UpperBody"), 1, 0.2f, 1, 0);
  }
  const std::vector<Handle<Character>> characters = FindComponents<Character>();
  const auto frame = [&] {
    // Turns by 90 degrees a second, so a circle takes four seconds.
    const Vector3 way = AngleAxis(Time::Now() * 90, kUp) * kForward;
    for (const Handle<Character>& character : characters) character->characterLocomotion.SetDirectionalDirection(way);
    game.Step();
  };
  for (int i = 0; i < 300; ++i) frame();

  const AllocationCounter allocations(state);
  for (auto _ : state) frame();
}
BENCHMARK(AnimatedCharacters)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
