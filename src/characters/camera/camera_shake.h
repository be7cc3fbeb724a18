#pragma once

#include "engine/scene/transform.h"

namespace quorvel {

/// Three channels of smooth noise that the camera controller adds to its pose.
struct CameraShake {
  static constexpr float COEF_SHAKE_POSITION = 1;   ///< Metres for an offset of 1.
  static constexpr float COEF_SHAKE_ROTATION = 25;  ///< Degrees for an offset of 1.
  static constexpr float SEED_MIN = 0;
  static constexpr float SEED_MAX = 1000;

  float duration;  ///< Seconds; unused while it is sustained.
  float roughness;
  float magnitude;
  bool shakePosition;
  bool shakeRotation;
  Handle<Transform> origin;  ///< With one, the shake fades to nothing at `radius` from it.
  float radius;
  Vector3 seed;
  float perlinSpeed = 0;  ///< How far it has run through the noise.
  float startTime = Time::Now();

  CameraShake(float duration, float roughness, float magnitude, bool shakePosition = true, bool shakeRotation = true,
              Handle<Transform> origin = {}, float radius = 0);
  /// Carries on where `other` is, from now.
  CameraShake(float duration, const CameraShake& other);

  /// This frame's offset; advances the noise.
  Vector3 Advance(const Vector3& cameraPosition);

  Vector3 GetInfluencePosition() const { return shakePosition ? kOne : kZero; }
  Vector3 GetInfluenceRotation() const { return shakeRotation ? kOne : kZero; }
  float GetNormalizedProgress() const { return Progress(Time::Now() - startTime, duration); }
  float GetEasing() const { return SmoothStep(1, 0, GetNormalizedProgress()); }
  bool IsComplete() const { return GetNormalizedProgress() >= 1; }
};

}  // namespace quorvel
