#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace quorvel {

/// From a channel as an artist picks it to an amount of light.
inline float ToLinear(float srgb) {
  return srgb <= 0.04045f ? srgb / 12.92f : srgb == 1 ? 1 : std::pow((srgb + 0.055f) / 1.055f, 2.4f);
}

inline float ToSrgb(float linear) {
  return linear <= 0.0031308f ? linear * 12.92f : linear == 1 ? 1 : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

inline Color ToLinear(const Color& c) { return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b), c.a}; }
inline Color ToSrgb(const Color& c) { return {ToSrgb(c.r), ToSrgb(c.g), ToSrgb(c.b), c.a}; }

inline Vector3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }
inline Vector4 Rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace quorvel
