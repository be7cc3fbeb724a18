#pragma once

namespace quorvel {

/// Interpolation curves. Each runs from `from` at t <= 0 to `to` at t >= 1; Back and Elastic overshoot in between.
class Easing {
public:
  // clang-format off
  enum class EaseType {
    Linear,
    QuadIn, QuadOut, QuadInOut, QuadOutIn,
    CubicIn, CubicOut, CubicInOut, CubicOutIn,
    QuartIn, QuartOut, QuartInOut, QuartOutIn,
    QuintIn, QuintOut, QuintInOut, QuintOutIn,
    SineIn, SineOut, SineInOut, SineOutIn,
    ExpoIn, ExpoOut, ExpoInOut, ExpoOutIn,
    CircIn, CircOut, CircInOut, CircOutIn,
    ElasticIn, ElasticOut, ElasticInOut, ElasticOutIn,
    BackIn, BackOut, BackInOut, BackOutIn,
    BounceIn, BounceOut, BounceInOut, BounceOutIn,
  };
  // clang-format on

  /// Zero for a `type` that is not a member of the enumeration.
  static float GetEase(EaseType type, float from, float to, float t);

  /// How much of the way an easing-in curve has gone at time `t` of the duration `d`.
  using Shape = float (*)(float t, float d);
  static float Linear(float t, float d);
  static float Quad(float t, float d);
  static float Cubic(float t, float d);
  static float Quart(float t, float d);
  static float Quint(float t, float d);
  static float Sine(float t, float d);
  static float Expo(float t, float d);
  static float Circ(float t, float d);
  static float Elastic(float t, float d);
  static float Back(float t, float d);
  static float Bounce(float t, float d);

  /// The four ways to run through a shape: at time `t` of the duration `d`, from `b` by the change `c`.
  static float In(Shape shape, float t, float b, float c, float d);
  static float Out(Shape shape, float t, float b, float c, float d);
  static float InOut(Shape shape, float t, float b, float c, float d);
  static float OutIn(Shape shape, float t, float b, float c, float d);

  static float Lerp(float from, float to, float t) { return In(Linear, t, from, to - from, 1); }

  // QuadIn(from, to, t), QuadOut, QuadInOut, QuadOutIn, and so on for every shape.
#define QUORVEL_EASE(shape, form) \
  static float shape##form(float from, float to, float t) { return form(shape, t, from, to - from, 1); }
#define QUORVEL_EASES(shape) \
  QUORVEL_EASE(shape, In) QUORVEL_EASE(shape, Out) QUORVEL_EASE(shape, InOut) QUORVEL_EASE(shape, OutIn)
  QUORVEL_EASES(Quad)
  QUORVEL_EASES(Cubic)
  QUORVEL_EASES(Quart)
  QUORVEL_EASES(Quint)
  QUORVEL_EASES(Sine)
  QUORVEL_EASES(Expo)
  QUORVEL_EASES(Circ)
  QUORVEL_EASES(Elastic)
  QUORVEL_EASES(Back)
  QUORVEL_EASES(Bounce)
#undef QUORVEL_EASES
#undef QUORVEL_EASE
};

using EaseType = Easing::EaseType;

}  // namespace quorvel
