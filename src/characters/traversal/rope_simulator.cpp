/*
 * Places single points of a rope by adding sine waves at its start and blending towards its end.
 * Regenerate draws the periods and amplitudes, which both phases then read through Wave.
 */
#include "characters/traversal/rope_simulator.h"

#include "engine/math/random.h"

namespace quorvel {

void RopeSimulator::Regenerate(const Vector2& periods, const Vector2& amplitudes) {
  for (int axis = 0; axis < 3; ++axis) period[axis] = axis < 2 || affectZ ? Random().Range(periods.x, periods.y) : 0;
  for (int axis = 0; axis < 3; ++axis) amplitude[axis] = Random().Range(amplitudes.x, amplitudes.y);
}

Vector3 RopeSimulator::GetThrowPhase(const Vector3& a, const Vector3& b, float section, float t) const {
  const Vector3 bundle = a + Wave(a, b, period * section) * (1 - t);
  // The waves are gone by t = 0.5. The tip, at section 1, reaches b at t = 0.25, and the middle at
  // t = 0.5.
  return Lerp(Lerp(bundle, a, 2 * t), b, 4 * section * t);
}

Vector3 RopeSimulator::GetReelPhase(const Vector3& a, const Vector3& b, float section, float t) const {
  const float out = (1 - t) * section;
  const Vector3 coil = a + Wave(a, b, period * out + kUp * std::cos(5 * t));
  return Lerp(Lerp(a, coil, t), b, out);
}

Vector3 RopeSimulator::Wave(const Vector3& a, const Vector3& b, const Vector3& phase) const {
  const Vector3 along = Normalized(b - a);
  // A vertical rope is parallel to kUp and their cross product would be zero, so kRight takes its
  // place.
  const Vector3 across = Cross(along, Flat(along) == kZero ? kRight : kUp);
  return across * std::sin(phase.x) * amplitude.x + Cross(along, across) * std::sin(phase.y) * amplitude.y +
         along * std::sin(phase.z) * amplitude.z;
}

}  // namespace quorvel
