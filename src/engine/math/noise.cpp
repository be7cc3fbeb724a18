#include "engine/math/noise.h"

#include <cstdint>

#include "engine/math/scalar.h"

namespace quorvel {
namespace {

/// The height, at an offset from a lattice point, of the slope of unit steepness that belongs to that point.
float Slope(std::uint32_t cellX, std::uint32_t cellY, float offsetX, float offsetY) {
  std::uint32_t hash = cellX * 0x9E3779B1u + cellY * 0x85EBCA77u + 0x51ED270Bu;
  hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
  hash = (hash ^ (hash >> 13)) * 0x297A2D39u;
  const float angle = static_cast<float>(hash >> 16) * (2 * kPi / 65536);
  return std::cos(angle) * offsetX + std::sin(angle) * offsetY;
}

float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

float PerlinNoise(float x, float y) {
  const std::uint32_t cellX = FloorToInt(x);
  const std::uint32_t cellY = FloorToInt(y);
  const float u = x - std::floor(x);
  const float v = y - std::floor(y);
  const float below = Lerp(Slope(cellX, cellY, u, v), Slope(cellX + 1, cellY, u - 1, v), Fade(u));
  const float above = Lerp(Slope(cellX, cellY + 1, u, v - 1), Slope(cellX + 1, cellY + 1, u - 1, v - 1), Fade(u));
  // Blended unit slopes stay within the square root of a half.
  constexpr float kToHalfRange = 0.70710678f;
  return Clamp01(0.5f + Lerp(below, above, Fade(v)) * kToHalfRange);
}

}  // namespace quorvel
