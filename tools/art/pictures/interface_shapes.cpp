/*
 * Draws the white sprites that the interface is built from, and the coloured emblem. Hard-edged
 * sprites go through SaveMask as shapes; gradients go through SaveSoftMask as a function from
 * point to opacity. Where smoothstep gets its larger bound first, it falls as its argument grows.
 */
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "art/pictures/icon.h"
#include "art/pictures/pictures.h"

namespace quorvel::art {
namespace {

float FromCentre(Point p) { return glm::distance(p, Point(50)); }

void DrawEmblem() {
  const Shape sky = Circle({50, 48}, 37);
  const Shape peak = Polygon({{42, 27}, {76, 84}, {4, 84}}) & sky;
  Icon emblem(512);
  emblem.Part(Circle({50, 48}, 44), kGold).Mark(sky.Grown(1.5f), kInk);
  for (int band = 0; band < 6; ++band) {
    const uint32_t dusk[] = {0x3b3a80, 0x5d4592, 0x93519a, 0xd0628b, 0xf78a6c, 0xffb866};
    // Each band runs from its start, 9 units below the last, down to the foot of the picture, so
    // the next one covers its lower part and no gap can open between them.
    emblem.Mark(sky & Box({0, 10.0f + band * 9}, {100, 100}), dusk[band]);
  }
  emblem.Mark(Circle({65, 44}, 11), 0xffedb0)
      .Mark(Star({30, 27}, 4, 3.5f, 1) | Star({60, 20}, 4, 2.5f, 0.8f), kSnow)
      .Mark(Polygon({{69, 47}, {98, 86}, {42, 86}}) & sky, 0x4d4583)
      .Mark(peak, 0x2c2a55)
      .Mark(peak & Polygon({{42, 27}, {40, 47}, {47, 58}, {40, 90}, {0, 90}}), 0x433f78)
      .Mark(peak & Polygon({{42, 20}, {60, 46}, {49, 43}, {45, 49}, {40, 43}, {35, 47}, {26, 42}}), 0xf3eeff)
      .Mark(Ellipse({44, 92}, {46, 19}) & sky, 0x1f5a58)
      .Part(Polygon({{55, 65}, {70, 68}, {93, 92}, {73, 88}}).Grown(1), kGold)
      .Save("UI/Emblem");
}

}  // namespace

void DrawInterfaceShapes() {
  // These three are drawn sliced, with borders of 60 pixels (the shadow: 62).
  constexpr float kPixel = 100.0f / 128;
  // The corner radius of 56 pixels stays inside the 60-pixel border, so slicing doesn't stretch
  // the curve.
  const Shape panel = Box({0, 0}, {100, 100}, 56 * kPixel);
  const Shape shadowCore = Box({48, 48}, {52, 52});
  SaveMask("UI/Sprites/Panel", 128, panel);
  SaveMask("UI/Sprites/PanelOutline", 128, panel - panel.Grown(-8 * kPixel));
  // Falls to 0 at 48 units from the core, or 61.4 pixels, which keeps the fade within the 62-pixel
  // border.
  SaveSoftMask("UI/Sprites/PanelShadow", 128,
               [&](Point p) { return glm::smoothstep(48.0f, 0.0f, shadowCore.distance(p)); });

  SaveMask("UI/Sprites/White", 4, Box({0, 0}, {100, 100}));
  SaveMask("UI/Sprites/Circle", 256, Circle({50, 50}, 49.5f));
  // 45 + 9 / 2 gives 49.5, the same outer radius as the disc and the thin ring, so the three line
  // up.
  SaveMask("UI/Sprites/RingThick", 256, Circle({50, 50}, 45).Outline(9));
  SaveMask("UI/Sprites/Ring", 256, Circle({50, 50}, 47.5f).Outline(4));
  SaveSoftMask("UI/Sprites/Glow", 128, [](Point p) { return 1 - glm::smoothstep(0.0f, 50.0f, FromCentre(p)); });
  SaveSoftMask("UI/Sprites/GradientVertical", 128, [](Point p) { return glm::smoothstep(0.0f, 100.0f, p.y); });
  SaveSoftMask("UI/Sprites/GradientHorizontal", 128, [](Point p) { return glm::smoothstep(100.0f, 0.0f, p.x); });
  SaveSoftMask("UI/Sprites/Divider", 128, [](Point p) { return glm::smoothstep(50.0f, 15.0f, std::abs(p.x - 50)); });
  SaveSoftMask("UI/Sprites/Vignette", 256, [](Point p) { return glm::smoothstep(28.0f, 72.0f, FromCentre(p)); });
  SaveSoftMask("UI/Sprites/Spinner", 128, [](Point p) {
    // Grows clockwise from 0 just right of the top to 1 on coming back to it: 0.25 at the right,
    // 0.5 at the bottom.
    const float turn = 0.5f - std::atan2(p.x - 50, p.y - 50) / glm::two_pi<float>();
    const float head = 6.5f - glm::distance(p, Point(50, 8));
    // The dot rounds off the bright end at the top. Its value exceeds 1 near its centre, and
    // SaveSoftMask clamps that.
    return std::max(head, turn * glm::clamp(6.5f - std::abs(FromCentre(p) - 42), 0.0f, 1.0f));
  });
  DrawEmblem();
}

}  // namespace quorvel::art
