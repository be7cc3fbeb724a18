#pragma once

namespace quorvel {

/// Smooth gradient noise in [0, 1], with about one hill per unit. The same point always gives the same value.
float PerlinNoise(float x, float y);

}  // namespace quorvel
