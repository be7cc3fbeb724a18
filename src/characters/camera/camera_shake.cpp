/*
 * Turns Perlin noise into a shake offset: each axis reads at its own random seed, and all three
 * advance together along perlinSpeed.
 */
#include "characters/camera/camera_shake.h"

#include "engine/math/noise.h"
#include "engine/math/random.h"

namespace quorvel {

CameraShake::CameraShake(float duration, float roughness, float magnitude, bool shakePosition, bool shakeRotation,
                         Handle<Transform> origin, float radius)
    : duration(duration),
      roughness(roughness),
      magnitude(magnitude),
      shakePosition(shakePosition),
      shakeRotation(shakeRotation),
      origin(origin),
      radius(radius) {
  for (int axis = 0; axis < 3; ++axis) seed[axis] = Random().Range(SEED_MIN, SEED_MAX);
}

// Delegating to the copy keeps seed and perlinSpeed, so the motion continues smoothly.
CameraShake::CameraShake(float newDuration, const CameraShake& other) : CameraShake(other) {
  duration = newDuration;
  startTime = Time::Now();
}

Vector3 CameraShake::Advance(const Vector3& cameraPosition) {
  Vector3 noise;
  // Subtracting 0.5 centres the noise, so the camera is pushed both ways.
  for (int axis = 0; axis < 3; ++axis) noise[axis] = PerlinNoise(perlinSpeed, seed[axis]) - 0.5f;
  perlinSpeed += Time::Delta() * roughness;
  const float falloff = origin ? 1 - Progress(Distance(origin->Position(), cameraPosition), radius) : 1;
  // With magnitude 2 and a falloff of 0.25, noise of 0.4 gives an offset of 0.2.
  return noise * (magnitude * falloff);
}

}  // namespace quorvel
