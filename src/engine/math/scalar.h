#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvel {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180;
constexpr float kRadToDeg = 180 / kPi;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Unlike `std::clamp`, defined when `min` exceeds `max`: the lower bound is tested first.
constexpr float Clamp(float value, float min, float max) { return value < min ? min : value > max ? max : value; }
constexpr int Clamp(int value, int min, int max) { return value < min ? min : value > max ? max : value; }
/// Not-a-number gives 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// 1 for zero.
constexpr float Sign(float value) { return value >= 0 ? 1 : -1; }

/// How much of `duration` has gone by, in [0, 1]; a duration of 0 is over at once.
constexpr float Progress(float elapsed, float duration) { return duration > 0 ? Clamp01(elapsed / duration) : 1; }

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr float InverseLerp(float from, float to, float value) {
  return from != to ? Clamp01((value - from) / (to - from)) : 0;
}
constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

inline bool Approximately(float a, float b) {
  return std::abs(b - a) <
         std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

inline float MoveTowards(float current, float target, float maxDelta) {
  return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

/// Drops the fraction. Like the three below it saturates, and gives 0 for not-a-number.
constexpr int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (value != value) return 0;
  return value <= Limits::min() ? Limits::min() : value >= Limits::max() ? Limits::max() : static_cast<int>(value);
}
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

/// Wraps into [0, length].
float Repeat(float value, float length);
float PingPong(float value, float length);

/// The shortest turn between two angles in degrees, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

/// A critically damped spring that reaches `target` in about `smoothTime` and never overshoots it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = kInfinity);

}  // namespace quorvel
