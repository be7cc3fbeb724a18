#pragma once

#include "art/models/kit/geometry.h"

namespace quorvel::art {

/// A colour as it is seen (sRGB), written 0xRRGGBB.
struct Paint {
  float r = 1, g = 1, b = 1;

  constexpr Paint() = default;
  constexpr Paint(float r, float g, float b) : r(r), g(g), b(b) {}
  constexpr Paint(int hex) : Paint((hex >> 16 & 255) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f) {}

  constexpr Paint operator*(float brightness) const { return {r * brightness, g * brightness, b * brightness}; }
  bool operator==(const Paint&) const = default;
};

constexpr Paint Mix(Paint from, Paint to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t};
}

// The world is warm woods and cool stones among muted greens, so that the saturated cloths pick out people and goals.
inline constexpr Paint kWood = 0xa8763f, kWoodLight = 0xd2a467, kWoodDark = 0x6b452b, kBark = 0x7a5236;
inline constexpr Paint kStone = 0x93979f, kStoneLight = 0xbcbcb8, kStoneDark = 0x686d7b, kSnow = 0xf1f5fa;
inline constexpr Paint kIron = 0x4a505e, kSteel = 0xb9c5d2, kGold = 0xf2bd42, kCopper = 0xd0763c;
inline constexpr Paint kGrass = 0x7fae4a, kLeaf = 0x62a247, kLeafLight = 0x9cc653, kPine = 0x2f6f52, kMoss = 0x6f9448;
inline constexpr Paint kDirt = 0xb08c5c, kStraw = 0xd9b65e, kRope = 0xd1b883, kPlaster = 0xf0e2c4, kCanvas = 0xe6d5ae;
inline constexpr Paint kLeather = 0x8a5532, kLeatherDark = 0x4f3326, kBone = 0xeee5cb, kSoot = 0x26232b;
inline constexpr Paint kRed = 0xcb4238, kBlue = 0x3a6fc2, kTeal = 0x2f9a96, kPurple = 0x7c52ae, kOrange = 0xe8863a;
inline constexpr Paint kFlame = 0xff8a26, kLamplight = 0xffd277, kMagic = 0x6fe8ff;

}  // namespace quorvel::art
