/*
 * Draws coloured pictures piece by piece on one canvas, and supplies outlines that several
 * pictures share. Part and Mark pose a shape and then paint it over the earlier pieces, so callers
 * go from back to front.
 */
#include "art/pictures/icon.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace quorvel::art {
namespace {

constexpr uint32_t kShade = 0x35245c;
constexpr uint32_t kLight = 0xfffbe6;

}  // namespace

Icon& Icon::Pose(float degrees, float scale) {
  degrees_ = degrees;
  scale_ = scale;
  return *this;
}

Icon& Icon::Part(const Shape& shape, uint32_t color) {
  const Shape posed = Posed(shape);
  // Laid beneath what is there, the wide ink shows just outside the whole figure; the thinner ink
  // of the next line goes over earlier parts and separates them. A plain Fill here would cut bold
  // lines across those parts.
  canvas_.FillBehind(posed.Grown(3.2f), Hex(kInk));
  canvas_.Fill(posed.Grown(1.5f), Hex(kInk));
  canvas_.Fill(posed, Paint([&](Point p) {
                 // Samples the shape a little to the lower right: if that point is outside, p is
                 // by the lower right edge and gets shade. The next line does the same to the
                 // upper left for light. At y 50 the shade is 0.07 inside and 0.31 at the edge.
                 const float shaded = 1 - canvas_.Coverage(posed.distance(p + Point(2.2f, 2.8f)));
                 const float lit = 1 - canvas_.Coverage(posed.distance(p - Point(1.2f, 1.6f)));
                 const Rgba body = glm::mix(Hex(color), Hex(kShade), 0.0014f * p.y + 0.24f * shaded * (1 - lit));
                 return glm::mix(body, Hex(kLight), 0.35f * lit);
               }));
  return *this;
}

Icon& Icon::Mark(const Shape& shape, uint32_t color, float opacity) {
  canvas_.Fill(Posed(shape), Hex(color, opacity));
  return *this;
}

Icon& Icon::Tile(uint32_t color) {
  const Shape tile = Box({4, 4}, {96, 96}, 17);
  // Opaque and not posed, so a tile has to come before the parts that stand on it.
  canvas_.Fill(tile.Grown(3), Hex(kInk));
  canvas_.Fill(tile,
               Paint([=](Point p) { return glm::mix(Hex(color), Hex(kInk), glm::distance(p, Point(44, 36)) / 110); }));
  canvas_.Fill(tile.Grown(-1).Outline(2), Hex(color));
  return *this;
}

Shape HeartShape() {
  // Half a heart; the corner at x 60 crosses the middle, so the mirrored halves overlap without a
  // seam.
  return (Circle({32, 37}, 22) | Polygon({{18.6f, 50}, {50, 34}, {60, 50}, {50, 84}}).Grown(3)).Mirrored();
}

Shape DropShape() { return Circle({50, 62}, 28) | Polygon({{50, 11}, {72, 48}, {50, 70}, {28, 48}}).Grown(2); }

Shape ShieldShape() {
  // The two circles meet at about y 91, which makes the point; the polygon cuts just the top and
  // the sides.
  const Shape flanks = Circle({26, 34}, 62) & Circle({74, 34}, 62);
  return flanks & Polygon({{50, 8}, {86, 21}, {86, 100}, {14, 100}, {14, 21}});
}

Shape SkullShape() {
  const Shape holes = (Ellipse({35, 49}, {10, 11}) | Line({{43, 78}, {43, 92}}, 3.5f)).Mirrored();
  return (Ellipse({50, 43}, {36, 33}) | Box({30, 55}, {70, 89}, 7)) - holes - Polygon({{50, 58}, {56, 70}, {44, 70}});
}

Shape CrossShape() { return Box({37, 12}, {63, 88}, 6).Repeated(4); }

Shape BoltShape() { return Polygon({{60, 8}, {22, 56}, {46, 56}, {39, 92}, {78, 41}, {54, 41}}).Grown(1.5f); }

Icon& DrawSword(Icon& icon, uint32_t blade) {
  // Spans y -6 to 103.5, more than the canvas, so the default pose cuts off both ends. A turn of
  // 45 degrees brings the tip to about (90, 10).
  return icon.Part(Polygon({{50, -6}, {59, 7}, {58, 70}, {42, 70}, {41, 7}}), blade)
      .Mark(Line({{50, 10}, {50, 66}}, 2), kIron, 0.6f)
      .Part(Box({45.5f, 72}, {54.5f, 95}, 2), kLeather)
      .Part(Curve({32, 68}, {50, 78}, {68, 68}, 8), kGold)
      .Part(Circle({50, 97}, 6.5f), kGold);
}

}  // namespace quorvel::art
