#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "characters/animation/character_state.h"
#include "engine/animation/parameters.h"

namespace quorvel {

class Animator;
class LayerMixerPlayable;
class Playable;

/// The graph that poses a character's model: the base controller, the states over it from the lowest layer up, and
/// over those the gestures, oldest first. Times are seconds. A call without its clip or controller does nothing.
class CharacterAnimation {
public:
  /// The layers that content names; any number is a layer.
  enum class Layer { Layer1, Layer2, Layer3 };

  /// A float that one state or gesture sees in place of the animator's own: `{{"X", 1}, {"Y", 0}}`.
  struct Parameter {
    ParameterId id;
    float value = 0;
  };
  using Parameters = std::initializer_list<Parameter>;

  /// Builds the graph anew on that animator, without states or gestures. Without a `controller` the base stays as it
  /// was; raises `Error` when there is none at all.
  void Setup(Animator& animator, Handle<AnimatorController> controller);
  void ChangeRuntimeController(Handle<AnimatorController> controller);

  /// Moves the fades on and drops what has ended.
  void Update();

  // A gesture's fades count in its own time, so its speed shortens them too.
  /// Fades all other gestures out as this one fades in.
  void PlayGesture(Handle<AnimationClip> clip, Handle<AvatarMask> mask, float fadeIn, float fadeOut, float speed);
  /// Lays it over the others, which play on.
  void CrossFadeGesture(Handle<AnimationClip> clip, Handle<AvatarMask> mask, float fadeIn, float fadeOut, float speed);
  /// Lasts as long as the controller's longest clip.
  void CrossFadeGesture(Handle<AnimatorController> controller, Handle<AvatarMask> mask, float fadeIn, float fadeOut,
                        float speed, Parameters parameters = {});
  void StopGesture(float fadeOut);

  // A state that the layer already has plays on for the `transition`.
  void SetState(Handle<AnimationClip> clip, Handle<AvatarMask> mask, float weight, float transition, float speed,
                int layer);
  void SetState(Handle<CharacterState> asset, Handle<AvatarMask> mask, float weight, float transition, float speed,
                int layer, Parameters parameters = {});
  void SetState(Handle<AnimatorController> controller, Handle<AvatarMask> mask, float weight, float transition,
                float speed, int layer, bool syncTime = false, Parameters parameters = {});
  void ResetState(float time, int layer);
  void ChangeStateWeight(int layer, float weight);
  /// The asset of the layer's oldest state; empty when that is a bare clip or controller.
  Handle<CharacterState> GetState(int layer) const;

  int StateCount() const { return static_cast<int>(states_.size()); }
  int GestureCount() const { return static_cast<int>(gestures_.size()); }

private:
  struct Overlay {
    std::shared_ptr<Playable> playable;
    Handle<AvatarMask> mask;
    float fadeIn = 0;
    float fadeOut = 0;
    float currentWeight = 0;
  };

  struct Gesture : Overlay {
    std::optional<double> endFreezeTime;

    /// True once it has ended.
    bool Update();
    void Stop(float fade);
    /// Holds its pose when it would end before the next gesture has faded in.
    void StretchDuration(float extraTime);
  };

  struct State : Overlay {
    int layer = 0;
    float weight = 1;
    Handle<CharacterState> asset;
    bool isDisposing = false;

    bool Update();
  };

  void AddGesture(Overlay overlay, float duration, float speed);
  State& AddState(Overlay overlay, float weight, float speed, int layer);
  void Link();

  Handle<Animator> animator_;
  Handle<AnimatorController> runtimeController_;
  std::shared_ptr<Playable> base_;
  std::shared_ptr<LayerMixerPlayable> mixer_;
  std::vector<State> states_;  // By layer, and within one by age.
  std::vector<Gesture> gestures_;
};

}  // namespace quorvel
