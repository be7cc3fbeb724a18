#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace quorvel {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   ///< The slope on arriving.
  float outTangent = 0;  ///< The slope on leaving. An infinite one holds the value until the next key.

  static void Describe(TypeBuilder<Keyframe>& type);
};

enum class CurveWrapMode { Clamp, Loop, PingPong };

/// An authored function of one number: cubic pieces between keys.
///
/// Content may write a constant, or a list of keys: `[time, value]` is joined to its neighbours by straight lines,
/// `[time, value, slope]` is passed smoothly, and `[time, value, inTangent, outTangent]` says it all.
struct AnimationCurve {
  std::vector<Keyframe> keys;  ///< By ascending time.
  CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
  CurveWrapMode postWrapMode = CurveWrapMode::Clamp;

  static void Describe(TypeBuilder<AnimationCurve>& type);

  static AnimationCurve Constant(float value) { return {{{0, value}}}; }
  static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
  static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
  }

  /// 0 without keys.
  float Evaluate(float time) const;
};

}  // namespace quorvel
