/*
 * A plain colour value whose operators act on all four channels, alpha included. Nothing is
 * clamped, so a sum may pass 1. The two lerps are built from these operators.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/math/scalar.h"

namespace quorvel {

/// Channels from 0 to 1 as an artist picks them (sRGB), not premultiplied.
struct Color {
  float r = 0, g = 0, b = 0, a = 0;

  /// "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> FromHex(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
// Black without alpha, so halfway from here to white is a half-transparent grey.
constexpr Color kClear{0, 0, 0, 0};

// Weighs both ends instead of adding a scaled difference, as the type has no minus.
constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) { return from * (1 - t) + to * t; }
constexpr Color Lerp(const Color& from, const Color& to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

}  // namespace quorvel
