/*
 * Builds the interface's single-colour glyphs on a 100-unit square, with y growing downwards.
 * DrawGlyphs runs the menu set and then the control set; each shape goes through Glyph to
 * SaveMask, which writes it in white at 128 pixels. Here | joins, & intersects and - cuts away.
 * There is no ink or shading, so inner details have to show as gaps.
 */
#include "art/pictures/icon.h"
#include "art/pictures/pictures.h"

namespace quorvel::art {
namespace {

void Glyph(const std::string& name, const Shape& shape) { SaveMask("UI/Icons/" + name, 128, shape); }

Shape UpArrow() { return Line({{50, 84}, {50, 20}}, 11) | Line({{25, 43}, {50, 18}, {75, 43}}, 11); }

/// A clockwise arrow round the middle.
Shape TurningArrow(float from, float to) {
  // The head is drawn at the top of the circle, angle 0, then turned to where the arc ends: for 90
  // to 375 it sits 15 degrees past the top.
  return Arc({50, 50}, 33, from, to, 9) | Polygon({{50, 6}, {65, 18}, {48, 29}}).Grown(2).Turned(to);
}

void DrawMenuGlyphs() {
  // Centred on (50, 50), so that quarter turns give an even plus and another 45 degrees the cross
  // for Close.
  const Shape bar = Line({{20, 50}, {80, 50}}, 13);
  const Shape chevron = Line({{22, 63}, {50, 35}, {78, 63}}, 13);
  Glyph("Check", Line({{18, 53}, {40, 75}, {82, 28}}, 14));
  Glyph("Minus", bar);
  Glyph("Plus", bar.Repeated(4));
  Glyph("Close", bar.Repeated(4).Scaled(1.1f).Turned(45));
  Glyph("Up", chevron);
  Glyph("Right", chevron.Turned(90));
  Glyph("Down", chevron.Turned(180));
  Glyph("Left", chevron.Turned(270));
  Glyph("Back", UpArrow().Turned(270));
  Glyph("Play", Polygon({{32, 22}, {80, 50}, {32, 78}}).Grown(6));
  Glyph("Pause", Box({24, 18}, {43, 82}, 5).Mirrored());
  // The brackets matter: - binds tighter than |, so without them the hole would be cut from the
  // teeth alone and the disc would stay filled.
  Glyph("Gear", (Circle({50, 50}, 31) | Box({41.5f, 8}, {58.5f, 30}, 4).Repeated(8)) - Circle({50, 50}, 14));
  // The shackle is a whole rounded outline whose lower stroke, near y 70, runs through the body.
  // The keyhole is cut last, or that stroke would fill part of it.
  Glyph("Lock", (Box({20, 43}, {80, 90}, 9) | Box({33, 14}, {67, 70}, 17).Outline(9)) - Circle({50, 61}, 7) -
                    Line({{50, 62}, {50, 75}}, 6));
  Glyph("User", Circle({50, 30}, 19) | (Ellipse({50, 86}, {35, 31}) & Box({0, 0}, {100, 88})));
  Glyph("Home", Polygon({{50, 14}, {88, 49}, {76, 49}, {76, 84}, {24, 84}, {24, 49}, {12, 49}}).Grown(3) -
                    Box({41, 58}, {59, 99}, 5));
  Glyph("Restart", TurningArrow(90, 375));
  Glyph("Power", Arc({50, 53}, 33, 42, 318, 10) | Line({{50, 12}, {50, 48}}, 10));
  Glyph("Speaker", Polygon({{12, 39}, {27, 39}, {47, 21}, {47, 79}, {27, 61}, {12, 61}}).Grown(3) |
                       Arc({50, 50}, 19, 50, 130, 7) | Arc({50, 50}, 36, 45, 135, 7));
  Glyph("Music", Line({{39, 75}, {39, 24}, {79, 15}, {79, 66}}, 8) | Line({{41, 31}, {77, 23}}, 10) |
                     Circle({29, 76}, 14) | Circle({69, 67}, 14));
  Glyph("Screen",
        Box({13, 20}, {87, 67}, 6).Outline(8) | Line({{50, 70}, {50, 83}}, 9) | Line({{32, 84}, {68, 84}}, 8));
  Glyph("Sun", Circle({50, 50}, 19) | Line({{50, 10}, {50, 20}}, 8).Repeated(8));
  Glyph("Star", Star({50, 53}, 5, 40, 19).Grown(3));
  Glyph("Heart", HeartShape());
  Glyph("Shield", ShieldShape());
  Glyph("Skull", SkullShape());

  Shape keyboard = Box({6, 24}, {94, 76}, 9) - Box({28, 60}, {72, 67}, 2);
  for (int key = 0; key < 10; ++key) {
    // Key 7 is in column 2 of row 1, so it moves by (30.5, 13). The fifth column ends at x 85,
    // which leaves the same 9 units of case on the right as on the left.
    keyboard = keyboard - Box({15, 33}, {24, 41}, 2).Moved(Point(key % 5 * 15.25f, key / 5 * 13));
  }
  Glyph("Keyboard", keyboard);
}

void DrawControlGlyphs() {
  const Shape floor = Line({{22, 88}, {78, 88}}, 9);
  const Shape bullet =
      (Leaf({50, 6}, {50, 84}, 28) & Box({0, 0}, {100, 42})) | Box({35, 47}, {65, 80}, 2) | Box({32, 84}, {68, 92}, 3);
  Glyph("Jump", UpArrow().Scaled(0.85f).Moved({0, -8}) | floor);
  // Turned before it is moved, so that the arrow still shifts up, clear of the floor, though it
  // points down.
  Glyph("Drop", UpArrow().Scaled(0.85f).Turned(180).Moved({0, -8}) | floor);
  // Upright, it would run off the canvas at both ends, with its tip at y -2 and its foot at 103.
  // Turned 45 degrees, the tip comes to about (87, 13).
  Glyph("Attack", (Polygon({{50, -2}, {59, 11}, {58, 64}, {42, 64}, {41, 11}}) | Line({{32, 71}, {68, 71}}, 8) |
                   Line({{50, 72}, {50, 93}}, 8) | Circle({50, 96}, 7))
                      .Turned(45));
  Glyph("Shoot", bullet.Turned(45));
  Glyph("Aim", Circle({50, 50}, 31).Outline(7) | Line({{50, 8}, {50, 30}}, 7).Repeated(4) | Circle({50, 50}, 6));
  Glyph("Reload", TurningArrow(-60, 60).Repeated(2).Scaled(1.08f) | bullet.Scaled(0.45f));
  // One arrow points right above the middle; the half turn of Repeated adds its opposite below.
  Glyph("Swap", UpArrow().Scaled(0.8f).Turned(90).Moved({9, -20}).Repeated(2));
  Glyph("Interact", Box({31, 46}, {80, 91}, 20) | Line({{36.5f, 21}, {36.5f, 66}}, 11) |
                        Line({{49.5f, 13}, {49.5f, 60}}, 11) | Line({{62.5f, 17}, {62.5f, 60}}, 11) |
                        Line({{75, 29}, {75, 66}}, 10) | Line({{17, 54}, {40, 81}}, 12));
  // Rungs are given for the upper half, and Repeated(2) puts their twins below: y 23 gives 77, and
  // 41 gives 59.
  Glyph("Climb", Line({{29, 10}, {29, 90}}, 8).Mirrored() | Line({{30, 23}, {70, 23}}, 7).Repeated(2) |
                     Line({{30, 41}, {70, 41}}, 7).Repeated(2));
  Glyph("Bag", (Box({19, 23}, {81, 91}, 17) | Arc({50, 24}, 13, -90, 90, 7) | Box({9, 56}, {16, 82}, 3.5f).Mirrored()) -
                   Box({33, 59}, {67, 80}, 5).Outline(4.5f) - Curve({16, 41}, {50, 56}, {84, 41}, 4.5f));
  Glyph("Journal",
        Polygon({{11, 21}, {30, 19}, {44, 26}, {44, 81}, {30, 75}, {11, 76}}).Grown(3).Mirrored() -
            (Line({{18, 35}, {36, 37}}, 4) | Line({{18, 47}, {36, 49}}, 4) | Line({{18, 59}, {36, 61}}, 4)).Mirrored());
  Glyph("Skills", Star({50, 28}, 5, 21, 10).Grown(2) |
                      (Line({{50, 36}, {50, 56}, {22, 56}, {22, 72}}, 6) | Circle({22, 79}, 12)).Mirrored());
  Glyph("Save", (Polygon({{19, 19}, {68, 19}, {81, 32}, {81, 81}, {19, 81}}).Grown(5) - Box({29, 22}, {63, 40}, 3) -
                 Circle({50, 63}, 12)));
  Glyph("Talk", (Box({10, 16}, {90, 70}, 18) | Polygon({{28, 66}, {50, 66}, {26, 86}}).Grown(2)) -
                    Circle({30, 43}, 6).Mirrored() - Circle({50, 43}, 6));
  Glyph("Dash", (Line({{22, 24}, {46, 50}, {22, 76}}, 12) | Line({{54, 24}, {78, 50}, {54, 76}}, 12)));
}

}  // namespace

void DrawGlyphs() {
  DrawMenuGlyphs();
  DrawControlGlyphs();
}

}  // namespace quorvel::art
