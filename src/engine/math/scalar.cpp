/*
 * Wraps numbers and angles, and runs the scalar springs along the x axis of the vector one.
 */
#include "engine/math/scalar.h"

#include "engine/math/vector.h"

namespace quorvel {

float Repeat(float value, float length) {
  // Repeat(-30, 360) floors to -1 and gives 330; the clamp catches rounding at the ends.
  return length > 0 ? Clamp(value - std::floor(value / length) * length, 0.f, length) : 0;
}

// With length 3, a value of 5 is 2 past the peak and gives 1.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  Vector3 along(velocity, 0, 0);
  const Vector3 result =
      SmoothDamp(Vector3(current, 0, 0), Vector3(target, 0, 0), along, smoothTime, deltaTime, maxSpeed);
  velocity = along.x;
  return result.x;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  // From 350 to 10 the spring aims at 370, so results can leave [0, 360).
  return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace quorvel
