/*
 * Shares out a blend's weight among its motions, so that the weights add up to 1 unless there are
 * none. One parameter mixes the two nearest thresholds; two parameters use gradient bands over
 * length and angle, where each point is held down by its strictest neighbour. `weights` needs room
 * for an entry per motion.
 */
#include "engine/animation/blend_weights.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

constexpr float kCentreRadius = 1e-4f;
constexpr float kAngleEmphasis = 2;  ///< What a radian counts for against a relative change of length.

float Turn(float from, float to) {
  const float turn = to - from;
  // Angles from atan2 differ by less than a full turn or just that, so one correction is enough:
  // from 3 to -3 is -6, which becomes about 0.28.
  return turn > kPi ? turn - 2 * kPi : turn < -kPi ? turn + 2 * kPi : turn;
}

/// 1 at `own`, falling to 0 at `other`.
float Band(BlendPoint own, BlendPoint other, BlendPoint value) {
  const float meanLength = std::max((own.length + other.length) / 2, kCentreRadius);
  Vector2 toOther((other.length - own.length) / meanLength, 0);
  Vector2 toValue((value.length - own.length) / meanLength, 0);
  // A point at the centre has no direction, so only lengths count there.
  if (own.length > kCentreRadius && other.length > kCentreRadius) {
    toOther.y = Turn(own.angle, other.angle) * kAngleEmphasis;
    toValue.y = Turn(own.angle, value.angle) * kAngleEmphasis;
    // An opposite point is as near one way round as the other.
    if (std::abs(toOther.y) > (kPi - 1e-3f) * kAngleEmphasis) toOther.y = std::copysign(toOther.y, toValue.y);
  }
  const float span = Dot(toOther, toOther);
  // Points in the same place do not limit each other, and share alike.
  return span > 0 ? 1 - Dot(toValue, toOther) / span : 1;
}

}  // namespace

void BlendWeights1D(std::span<const float> thresholds, float value, std::span<float> weights) {
  int below = -1;
  int above = -1;
  for (int i = 0; i < std::ssize(thresholds); ++i) {
    weights[i] = 0;
    if (thresholds[i] <= value) {
      if (below < 0 || thresholds[i] > thresholds[below]) below = i;
    } else if (above < 0 || thresholds[i] < thresholds[above]) {
      above = i;
    }
  }
  if (below >= 0 && above >= 0) {
    // Thresholds may come in any order. With 0, 2 and 6, value 3 gives 0.25 to 6 and 0.75 to 2.
    weights[above] = (value - thresholds[below]) / (thresholds[above] - thresholds[below]);
    weights[below] = 1 - weights[above];
  } else if (!thresholds.empty()) {
    // The value lies outside the thresholds; the index that was not found is -1, so max picks the
    // other.
    weights[std::max(below, above)] = 1;
  }
}

// Angle 0 points along y and grows towards x.
BlendPoint BlendPoint::From(Vector2 place) { return {Length(place), std::atan2(place.x, place.y)}; }

void BlendWeights2D(std::span<const BlendPoint> points, Vector2 value, std::span<float> weights) {
  const BlendPoint at = BlendPoint::From(value);
  float total = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    float weight = 1;
    for (size_t other = 0; other < points.size() && weight > 0; ++other) {
      if (other != i) weight = std::min(weight, Band(points[i], points[other], at));
    }
    weights[i] = std::max(weight, 0.0f);
    total += weights[i];
  }
  // If every weight is 0, the first motion takes all.
  for (size_t i = 0; i < points.size(); ++i) weights[i] = total > 0 ? weights[i] / total : i == 0;
}

}  // namespace quorvel
