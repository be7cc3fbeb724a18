/*
 * Draws the crosshair pieces and the mouse cursors. A crosshair piece is a white shape over a
 * translucent dark rim on a plain Canvas; the cursors are small Icons with the usual ink and
 * shading.
 */
#include "art/pictures/icon.h"
#include "art/pictures/pictures.h"

namespace quorvel::art {
namespace {

constexpr int kCursorSize = 32;

/// White with a dark rim, to show against sky and ground alike.
void CrosshairPart(const std::string& name, int size, const Shape& shape, float rim) {
  // Clear pixels are dark too, so filtering at the rim doesn't bring in a light fringe.
  Canvas canvas(size, kInk);
  // `rim` is in units: 14 is about 4.5 pixels at size 32, and 2 is about 2.6 at size 128.
  canvas.Fill(shape.Grown(rim), Hex(kInk, 0.55f));
  canvas.Fill(shape, Hex(kSnow));
  canvas.Save("UI/Crosshair/" + name);
}

}  // namespace

void DrawPointers() {
  CrosshairPart("Dot", 32, Circle({50, 50}, 32), 14);
  CrosshairPart("Tick", 64, Line({{50, 14}, {50, 86}}, 14), 6);
  CrosshairPart("Ring", 128, Circle({50, 50}, 45).Outline(4), 2);
  CrosshairPart("Arcs", 128, Arc({50, 50}, 45, 20, 70, 4).Repeated(4), 2);
  CrosshairPart("Chevron", 64, Line({{18, 66}, {50, 34}, {82, 66}}, 11), 5);
  CrosshairPart("Hit", 64, Line({{16, 16}, {33, 33}}, 7).Repeated(4), 3);

  // At 32 pixels the 3.2 units of outer ink come to about one pixel.
  Icon(kCursorSize).Part(Polygon({{6, 6}, {76, 52}, {44, 57}, {26, 86}}).Grown(2), kPaper).Save("UI/Cursors/Arrow");
  Icon(kCursorSize)
      .Part(Line({{38, 12}, {38, 60}}, 16) | Box({30, 38}, {86, 92}, 18) | Line({{16, 58}, {40, 82}}, 15), kPaper)
      .Save("UI/Cursors/Hand");
  Icon(kCursorSize)
      .Part(Box({20, 28}, {84, 84}, 20) | Circle({34, 32}, 11) | Circle({53, 28}, 11) | Circle({72, 33}, 11), kPaper)
      .Save("UI/Cursors/Grab");
}

}  // namespace quorvel::art
