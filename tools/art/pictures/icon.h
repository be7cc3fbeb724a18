#pragma once

#include "art/pictures/canvas.h"

namespace quorvel::art {

// The palette that all coloured pictures share.
constexpr uint32_t kInk = 0x221c30, kSnow = 0xffffff, kPaper = 0xf5e6c4, kSteel = 0xc4d0de, kIron = 0x66728a;
constexpr uint32_t kWood = 0xb4773f, kLeather = 0x82502f, kHemp = 0xdcb677, kGold = 0xffc73d, kOrange = 0xff8a33;
constexpr uint32_t kRed = 0xee4450, kGreen = 0x62c454, kOlive = 0x738c48, kVenom = 0xa5e238, kTeal = 0x35c4b5;
constexpr uint32_t kBlue = 0x459df2, kGlass = 0xcfeaf5, kPurple = 0x9a62e0;

/// A coloured picture in the game's style: inked parts, lit from the upper left, inside one bold outline.
class Icon {
public:
  explicit Icon(int size = 128) : canvas_(size, kInk) {}

  /// Turns and scales, about the middle, whatever is drawn from now on. The light and the ink stay as they are.
  Icon& Pose(float degrees, float scale = 1);
  /// An outlined and shaded piece, over those before it.
  Icon& Part(const Shape& shape, uint32_t color);
  /// A flat marking.
  Icon& Mark(const Shape& shape, uint32_t color, float opacity = 1);
  /// The rounded square behind a skill.
  Icon& Tile(uint32_t color);

  void Save(const std::string& path) const { canvas_.Save(path); }

private:
  Shape Posed(const Shape& shape) const { return shape.Scaled(scale_).Turned(degrees_); }

  Canvas canvas_;
  float degrees_ = 0;
  float scale_ = 1;
};

// Outlines that several pictures use, each filling the canvas.
Shape HeartShape();
Shape DropShape();
Shape ShieldShape();
Shape SkullShape();
Shape CrossShape();
Shape BoltShape();

/// Draws an upright sword.
Icon& DrawSword(Icon& icon, uint32_t blade);

}  // namespace quorvel::art
