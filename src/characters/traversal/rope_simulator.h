#pragma once

#include "engine/math/vector.h"

namespace quorvel {

/// The shape of a rope from `a` to `b`, made of a few random waves. `section` runs along the rope and `t` through the
/// phase, both from 0 to 1.
struct RopeSimulator {
  bool affectZ = false;  ///< Whether a wave also runs along the rope.
  Vector3 period;
  Vector3 amplitude;

  /// Each argument is a range.
  void Regenerate(const Vector2& periods, const Vector2& amplitudes);

  /// From a bundle at `a` to a taut line; the tip arrives after a quarter of the time.
  Vector3 GetThrowPhase(const Vector3& a, const Vector3& b, float section, float t) const;
  /// From a taut line to a coil at `a`.
  Vector3 GetReelPhase(const Vector3& a, const Vector3& b, float section, float t) const;

private:
  Vector3 Wave(const Vector3& a, const Vector3& b, const Vector3& phase) const;
};

}  // namespace quorvel
