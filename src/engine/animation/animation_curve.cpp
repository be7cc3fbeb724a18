/*
 * Reads curves from content and evaluates them. ReadCurve accepts a bare number, a list of keys or
 * an object with fields, gives keys written as `[time, value]` their slopes, and refuses keys out
 * of order, because Evaluate finds its place by binary search. Evaluate brings a time outside the
 * keys back by the wrap mode, then joins the two keys around it with a cubic.
 */
#include "engine/animation/animation_curve.h"

#include "engine/scene/describe.h"

namespace quorvel {
namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

// Clamp hands the time back as it is, since Evaluate gives the first or last value outside the
// keys anyway. With Loop and keys from 1 to 3, time 4.5 reaches Repeat as 3.5 over a length of 2.
float Wrap(CurveWrapMode mode, float time, float start, float end) {
  if (mode == CurveWrapMode::Clamp || start == end) return time;
  return start + (mode == CurveWrapMode::Loop ? Repeat : PingPong)(time - start, end - start);
}

bool ReadKey(Keyframe& key, const Json& json, Reader&) {
  if (!json.IsArray()) return false;
  const std::vector<Json>& numbers = json.Items();
  if (numbers.size() < 2 || numbers.size() > 4) throw Error("expected a time, a value and at most two slopes");
  key = {numbers[0].AsFloat(), numbers[1].AsFloat()};
  if (numbers.size() > 2) {
    key.inTangent = numbers[2].AsFloat();
    // With three numbers this is the same element as above, so one slope serves both sides.
    key.outTangent = numbers.back().AsFloat();
  }
  return true;
}

/// Gives the keys that were written without slopes those of the lines to their neighbours.
void StraightenBareKeys(std::vector<Keyframe>& keys, const std::vector<Json>& written) {
  for (size_t i = 0; i < keys.size(); ++i) {
    if (!written[i].IsArray() || written[i].Items().size() > 2) continue;
    // The first key's inTangent and the last key's outTangent stay 0; Evaluate reads neither.
    if (i > 0) keys[i].inTangent = Slope(keys[i - 1], keys[i]);
    if (i + 1 < keys.size()) keys[i].outTangent = Slope(keys[i], keys[i + 1]);
  }
}

bool ReadCurve(AnimationCurve& curve, const Json& json, Reader& reader) {
  if (json.IsNumber()) {
    curve = AnimationCurve::Constant(json.AsFloat());
  } else if (json.IsArray()) {
    reader.Read(curve.keys, json);
    StraightenBareKeys(curve.keys, json.Items());
  } else {
    reader.ReadFields(curve, json);
    if (const Json* keys = json.Find("keys")) StraightenBareKeys(curve.keys, keys->Items());
  }
  // Equal times pass, and make the curve jump there.
  if (!std::ranges::is_sorted(curve.keys, {}, &Keyframe::time)) throw Error("the times of a curve's keys must ascend");
  return true;
}

}  // namespace

void Keyframe::Describe(TypeBuilder<Keyframe>& type) {
  type.Field("time", &Keyframe::time);
  type.Field("value", &Keyframe::value);
  type.Field("inTangent", &Keyframe::inTangent);
  type.Field("outTangent", &Keyframe::outTangent);
  type.ShortForm(&ReadKey);
}

void AnimationCurve::Describe(TypeBuilder<AnimationCurve>& type) {
  type.Field("keys", &AnimationCurve::keys);
  type.Field("preWrapMode", &AnimationCurve::preWrapMode);
  type.Field("postWrapMode", &AnimationCurve::postWrapMode);
  type.ShortForm(&ReadCurve);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = Slope({startTime, startValue}, {endTime, endValue});
  return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const float start = keys.front().time;
  const float end = keys.back().time;
  if (time < start || time > end) time = Wrap(time < start ? preWrapMode : postWrapMode, time, start, end);

  // Finds the first key strictly after the time, so `from` is the last of several keys at one time
  // and `span` is above 0.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return keys.front().value;
  const Keyframe& from = next[-1];
  if (next == keys.end() || !std::isfinite(from.outTangent) || !std::isfinite(next->inTangent)) return from.value;

  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  // The slopes' share of a cubic Hermite. From (0, 0) to (2, 4) with both slopes 2, time 0.5 gives
  // t = 0.25: SmoothStep yields 0.625 and the bend 0.375, which is 1, on the straight line.
  const float bend = t * (1 - t) * span * (from.outTangent * (1 - t) - next->inTangent * t);
  return SmoothStep(from.value, next->value, t) + bend;
}

}  // namespace quorvel
