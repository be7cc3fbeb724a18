#pragma once

#include <span>

#include "engine/math/vector.h"

namespace quorvel {

/// Shares 1 between the two `thresholds` around `value`, or gives it to the nearer end. They may be in any order.
void BlendWeights1D(std::span<const float> thresholds, float value, std::span<float> weights);

/// A place in a 2D blend, as a speed and a heading.
struct BlendPoint {
  float length = 0;
  float angle = 0;  ///< Radians.

  static BlendPoint From(Vector2 place);
};

/// Shares 1 among `points` by gradient bands in polar space, so that half way between "forward" and "right" is as
/// fast as either and has nothing of "idle" in it.
void BlendWeights2D(std::span<const BlendPoint> points, Vector2 value, std::span<float> weights);

}  // namespace quorvel
