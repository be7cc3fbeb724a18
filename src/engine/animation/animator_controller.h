#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/avatar_mask.h"
#include "engine/animation/blend_weights.h"
#include "engine/animation/parameters.h"

namespace quorvel {

/// Written as its type's name, or as its default: a number for a float, `true` or `false` for a bool.
struct AnimatorParameter {
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultValue = 0;

  static void Describe(TypeBuilder<AnimatorParameter>& type);
};

struct AnimatorCondition {
  enum class Comparison { Equal, NotEqual, LessOrEqual, GreaterOrEqual, Less, Greater };

  int parameter = 0;
  Comparison comparison = Comparison::NotEqual;
  float threshold = 0;
  bool isTrigger = false;

  bool Holds(float value) const;
};

struct AnimatorTransition {
  std::string to;
  std::string when;    ///< As in "Jump && !Tired && Speed > 0.5". Empty: at `exitTime`, by default the end.
  float exitTime = 0;  ///< Cycles of the state that must have played.
  float duration = 0;  ///< Seconds of cross-fade.

  int target = 0;
  std::vector<AnimatorCondition> conditions;

  static void Describe(TypeBuilder<AnimatorTransition>& type);
  bool HasTrigger() const;
};

/// Written as `x` or `[x, y]`.
struct BlendPlace {
  float x = 0;
  float y = 0;

  static void Describe(TypeBuilder<BlendPlace>& type);
};

/// A clip, a blend of motions by one or two parameters, or nothing.
struct Motion {
  static constexpr size_t kMaxBlend = 32;

  Handle<AnimationClip> clip;
  float speed = 1;  ///< Below zero it plays from its end.
  std::string x;    ///< The parameters that steer `blend`; `y` may be left out.
  std::string y;
  std::vector<Motion> blend;
  BlendPlace at;  ///< In the blend that it belongs to.

  int clipIndex = -1;
  int xIndex = -1;
  int yIndex = -1;
  std::vector<float> thresholds;
  std::vector<BlendPoint> points;

  static void Describe(TypeBuilder<Motion>& type);
};

struct AnimatorState : Motion {
  std::string name;            ///< By default its clip's.
  std::string speedParameter;  ///< Multiplies `speed`.
  std::vector<AnimatorTransition> transitions;

  int speedIndex = -1;

  static void Describe(TypeBuilder<AnimatorState>& type);
};

struct StateMachine {
  std::vector<AnimatorState> states;         ///< It starts in the first.
  std::vector<AnimatorTransition> anyState;  ///< Tried before the current state's own.

  /// -1 when there is none.
  int FindState(std::string_view stateName) const;
};

struct AnimatorLayer : StateMachine {
  Handle<AvatarMask> mask;
  float weight = 1;

  static void Describe(TypeBuilder<AnimatorLayer>& type);
};

/// State machines over clips: its own states are layer 0, and `layers` lie over them. An override controller names
/// another in `basedOn`, and has nothing of its own but `overrides`.
///
/// In all of the records above, the members below the described ones are derived when it is loaded.
class AnimatorController final : public Asset, public StateMachine {
public:
  std::map<std::string, AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;
  Handle<AnimatorController> basedOn;
  std::map<std::string, Handle<AnimationClip>> overrides;  ///< By the name of the clip, or of a state that is one clip.

  static void Describe(TypeBuilder<AnimatorController>& type);
  void OnLoaded(const LoadInfo&) override { Prepare(); }

  /// Checks its names and turns them into indices, the first time it is called. Throws `Error`.
  void Prepare();

  /// A clip for each motion that has one.
  const std::vector<Handle<AnimationClip>>& Clips() const { return clips_; }
  float LongestClipLength() const;

  /// Its place in `parameters`, or -1.
  int FindParameter(ParameterId id) const;

private:
  void TakeOverBase();
  void Prepare(StateMachine& machine);
  void Prepare(Motion& motion);
  void Prepare(AnimatorTransition& transition, const StateMachine& machine);
  AnimatorCondition ParseCondition(std::string_view text) const;
  int RequireParameter(std::string_view parameter) const;

  std::vector<Handle<AnimationClip>> clips_;
  bool prepared_ = false;
};

}  // namespace quorvel
