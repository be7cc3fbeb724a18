/*
 * Measures whole game frames in which a crowd of animated models is advanced, once without and
 * once with an IK listener on each. The controller and the mask are written as JSON files first,
 * then loaded by name, and each model gets a graph of its own built over them. One step is run
 * before the allocation counter is made, so the work of the first frame stays out of both the time
 * and the count.
 */
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/animation/animator.h"
#include "engine/animation/controller_playable.h"
#include "engine/scene/instantiate.h"
#include "support/test_game.h"

namespace quorvel {
namespace {

constexpr int kCrowd = 100;

// The defaults 0.2 and 0.7 fall on none of the nine points: they lie between Walk at 0.5 and Run
// at 1, a little to the right. Moving them onto a point would leave less blending to measure.
// Nothing in this benchmark changes them later.
constexpr std::string_view kGaits = R"({"$type": "AnimatorController", "parameters": {"Sides": 0.2, "Forward": 0.7},
  "states": [{"x": "Sides", "y": "Forward", "blend": [
    {"at": [0, 0], "clip": "Models/Characters/Clips#Idle"},
    {"at": [0, 0.5], "clip": "Models/Characters/Clips#Walk"},
    {"at": [0.5, 0], "clip": "Models/Characters/Clips#WalkRight"},
    {"at": [0, -0.5], "clip": "Models/Characters/Clips#WalkBack"},
    {"at": [-0.5, 0], "clip": "Models/Characters/Clips#WalkLeft"},
    {"at": [0, 1], "clip": "Models/Characters/Clips#Run"},
    {"at": [1, 0], "clip": "Models/Characters/Clips#RunRight"},
    {"at": [0, -1], "clip": "Models/Characters/Clips#RunBack"},
    {"at": [-1, 0], "clip": "Models/Characters/Clips#RunLeft"}]}]})";

/// Looks about and plants both feet.
class BusyIK final : public Component, public IAnimatorIKListener {
public:
  void OnAnimatorIK(int) override {
    Animator& animator = *GetComponent<Animator>();
    animator.SetLookAtPosition({3, 2, 10});
    animator.SetLookAtWeight(0.8f);
    for (const AvatarIKGoal foot : {AvatarIKGoal::LeftFoot, AvatarIKGoal::RightFoot}) {
      // The goal is set relative to the position that the animator reports, 0.05 above it, and not
      // to a fixed place.
      animator.SetIKPosition(foot, animator.GetIKPosition(foot) + kUp * 0.05f);
      animator.SetIKPositionWeight(foot, 1);
    }
  }
};
QUORVEL_REGISTER(BusyIK);

/// A frame of humanoids that each blend four gaits under a masked gesture, without and with an IK pass.
void AnimateHundredHumanoids(benchmark::State& state) {
  TestGame game;
  game.WriteFile("Gaits.json", kGaits);
  game.WriteFile("Upper.json", R"({"$type": "AvatarMask", "include": ["Spine"]})");
  game.LoadScene("");
  for (int i = 0; i < kCrowd; ++i) {
    GameObject& model = *Instantiate(*Resources::Load<GameObject>("Models/Characters/Shambler"));
    const auto mixer = std::make_shared<LayerMixerPlayable>(2);
    mixer->inputs[0] = {std::make_shared<ControllerPlayable>(*Resources::Load<AnimatorController>("Gaits")), 1};
    mixer->inputs[1] = {std::make_shared<ClipPlayable>(Resources::Load<AnimationClip>("Models/Characters/Clips#Talk")),
                        0.8f, Resources::Load<AvatarMask>("Upper")};
    // Spreads the crowd over the gaits' time, 0.37 seconds apart, so model 10 starts at 3.7 and
    // the models do not share one pose. The gesture on the second layer is not shifted.
    mixer->inputs[0].source->SetTime(i * 0.37);
    model.GetComponent<Animator>()->SetGraph(mixer);
    // The argument "ik" is 0 or 1; the difference between the two rows is the cost of the listener
    // and the IK it asks for.
    if (state.range(0)) model.AddComponent<BusyIK>();
  }
  game.Step();
  const AllocationCounter allocations(state);
  for (auto _ : state) game.Step();
}
BENCHMARK(AnimateHundredHumanoids)->ArgName("ik")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel
