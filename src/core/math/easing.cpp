/*
 * Computes a value between two ends along a chosen curve. GetEase splits the type into a shape,
 * which gives the progress of an easing-in curve, and a form, which runs that shape forwards,
 * backwards or in two halves. In and Out pin both ends, so shapes need not hit them exactly: Expo
 * gives about 0.001 at t = 0.
 */
#include "core/math/easing.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace quorvel {
namespace {

/// A ball dropped at 0 that lands four times, the last time at 1.
float Bounces(float w) {
  const auto arc = [w](float centre, float height) { return 7.5625f * (w - centre) * (w - centre) + height; };
  if (w < 1 / 2.75f) return arc(0, 0);
  if (w < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (w < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

}  // namespace

float Easing::GetEase(EaseType type, float from, float to, float t) {
  static constexpr Shape kShapes[] = {Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Elastic, Back, Bounce};
  static constexpr decltype(&In) kForms[] = {In, Out, InOut, OutIn};

  if (type == EaseType::Linear) return Lerp(from, to, t);
  if (type < EaseType::QuadIn || type > EaseType::BounceOutIn) return 0;
  // Both tables must follow the order of EaseType, four forms to a shape. CubicOut is 5 after
  // QuadIn: 5 % 4 = 1 picks Out and 5 / 4 = 1 picks Cubic.
  const int index = static_cast<int>(type) - static_cast<int>(EaseType::QuadIn);
  return kForms[index % 4](kShapes[index / 4], t, from, to - from, 1);
}

float Easing::Linear(float t, float d) { return t / d; }
float Easing::Quad(float t, float d) { return Linear(t, d) * (t / d); }
float Easing::Cubic(float t, float d) { return Quad(t, d) * (t / d); }
float Easing::Quart(float t, float d) { return Cubic(t, d) * (t / d); }
float Easing::Quint(float t, float d) { return Quart(t, d) * (t / d); }
float Easing::Sine(float t, float d) { return 1 - std::cos(t / d * kPi / 2); }
float Easing::Expo(float t, float d) { return std::exp2(10 * (t / d - 1)); }
float Easing::Circ(float t, float d) { return 1 - std::sqrt(1 - Quad(t, d)); }
float Easing::Back(float t, float d) { return Quad(t, d) * (2.70158f * (t / d) - 1.70158f); }
float Easing::Bounce(float t, float d) { return 1 - Bounces((d - t) / d); }

float Easing::Elastic(float t, float d) {
  const float period = 0.3f * d;
  return -Expo(t, d) * std::sin((t - d - period / 4) * 2 * kPi / period);
}

float Easing::In(Shape shape, float t, float b, float c, float d) {
  // Tested before any division, so a duration of 0 ends at once when t is 0.
  if (t >= d) return b + c;
  if (t <= 0) return b;
  return c * shape(t, d) + b;
}

float Easing::Out(Shape shape, float t, float b, float c, float d) {
  if (t >= d) return b + c;
  if (t <= 0) return b;
  // Mirrors the shape: Quad at t = 0.25 of 1, from 0 to 1, gives 1 - 0.75 * 0.75 = 0.4375.
  return (b + c) - c * shape(d - t, d);
}

float Easing::InOut(Shape shape, float t, float b, float c, float d) {
  if (t >= d) return b + c;
  // Each half covers half the change at double speed: Quad from 0 to 1 gives 0.125 at 0.25 and
  // 0.875 at 0.75.
  return t < d / 2 ? In(shape, 2 * t, b, c / 2, d) : Out(shape, 2 * t - d, b + c / 2, c / 2, d);
}

float Easing::OutIn(Shape shape, float t, float b, float c, float d) {
  if (t >= d) return b + c;
  return t < d / 2 ? Out(shape, 2 * t, b, c / 2, d) : In(shape, 2 * t - d, b + c / 2, c / 2, d);
}

}  // namespace quorvel
