#pragma once

#include "engine/math/quaternion.h"
#include "engine/scene/time.h"

namespace quorvel {

/// An extra turn of a character's model, which reaches each new target in a tenth of a second.
struct CharacterAnimatorRotation {
  static constexpr float ROTATION_SMOOTH = 0.1f;

  /// Degrees.
  struct Axis {
    float target = 0;
    float value = 0;
    float time = 0;

    void Set(float degrees) {
      target = degrees;
      time = Time::Now();
    }
    float Update() { return value = LerpAngle(value, target, Progress(Time::Now() - time, ROTATION_SMOOTH)); }
  };

  Axis x, y, z;

  /// Pitch, yaw and roll.
  Vector3 Update() { return {x.Update(), y.Update(), z.Update()}; }
};

}  // namespace quorvel
