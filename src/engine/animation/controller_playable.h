#pragma once

#include <string_view>

#include "engine/animation/animator_controller.h"
#include "engine/animation/playable.h"

namespace quorvel {

/// Runs a controller's state machines on the parameters of the animator that plays it.
class ControllerPlayable final : public Playable {
public:
  explicit ControllerPlayable(AnimatorController& controller);

  /// Gives a parameter a value for this playable alone, whatever the animator's is.
  void SetFloat(ParameterId id, float value);

  /// Starts the state at once, from its beginning, in every layer that has it. False when none has.
  bool Play(std::string_view state);
  /// Puts every layer in its first state.
  void Restart();

  /// The state that the layer is in or fading to; empty when there is no such layer.
  std::string_view CurrentState(int layer) const;
  bool IsInTransition(int layer) const;
  /// Layer 0 is the base, which always has weight 1. A layer that does not exist is ignored.
  void SetLayerWeight(int layer, float weight) override;

  void Sample(const Rig& rig, Pose& pose) const override;

private:
  struct ActiveState {
    int state = 0;
    float weight = 1;
    ClipProgress progress;
  };

  struct Layer {
    const StateMachine* machine = nullptr;
    Handle<AvatarMask> mask;
    float weight = 1;
    /// The current state is the last. Those before it are fading out.
    std::vector<ActiveState> active;
    float fadeLeft = 0;  ///< Seconds.
  };

  /// A clip of an active state in this frame.
  struct WeightedClip {
    int layer;
    int clip;
    bool backwards;
    double phase;
    float weight;
  };

  struct Parameter {
    int slot = -1;  ///< In the animator's table.
    bool isOwn = false;
    float value = 0;
  };

  void Step(PlayContext& context, float deltaTime, float weight) override;
  void Seek() override { seeking_ = true; }

  void Attach(PlayContext& context);
  bool Holds(const AnimatorTransition& transition, const ActiveState& current) const;
  void TakeTransition(Layer& layer, ParameterTable& table);
  static void Enter(Layer& layer, int state, float fadeTime);
  static void Fade(Layer& layer, float deltaTime);
  void StepState(PlayContext& context, int layer, ActiveState& active, float deltaTime, float weight);
  /// Lists the motion's clips, and gives the seconds that a cycle of it takes.
  float Gather(const Motion& motion, int layer, float weight, bool backwards);

  Handle<AnimatorController> controller_;
  std::vector<int> bindings_;  ///< Of the controller's clips, in the rig.
  std::vector<Parameter> parameters_;
  std::vector<Layer> layers_;
  std::vector<WeightedClip> playing_;
  bool attached_ = false;
  bool seeking_ = false;
};

}  // namespace quorvel
