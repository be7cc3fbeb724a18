/*
 * Draws white particle sprites at 64 pixels, whose softness comes from the distance to a shape's
 * edge and a blur chosen for each.
 */
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "art/pictures/icon.h"
#include "art/pictures/pictures.h"

namespace quorvel::art {
namespace {

/// A shape whose edge fades over `blur` units to either side.
void Particle(const std::string& name, const Shape& shape, float blur) {
  // Opacity is one half on the edge itself, since a distance of 0 is midway between the two
  // bounds.
  SaveSoftMask("Particles/" + name, 64, [&](Point p) { return glm::smoothstep(blur, -blur, shape.distance(p)); });
}

}  // namespace

void DrawParticles() {
  // 25 + 24 stays under 50, so the fade ends before the canvas does; a larger sum would show a cut
  // edge.
  Particle("Soft", Circle({50, 50}, 25), 24);
  Particle("Dot", Circle({50, 50}, 44), 4);
  // The stroke is 4 units deep at its middle, less than the blur, so its opacity peaks at about
  // 0.97.
  Particle("Ring", Circle({50, 50}, 40).Outline(8), 5);
  Particle("Spark", Star({50, 50}, 4, 48, 10) | Circle({50, 50}, 12), 3);
  Particle("Flash", Star({50, 50}, 7, 46, 19), 6);
  Particle("Streak", Leaf({4, 50}, {96, 50}, 18), 5);
  Particle("Flame", DropShape().Scaled(0.85f), 10);
  Particle(
      "Smoke",
      Circle({50, 50}, 26) | Circle({34, 38}, 18) | Circle({63, 33}, 17) | Circle({69, 58}, 18) | Circle({38, 66}, 19),
      11);
  Particle("Shard", Polygon({{20, 30}, {62, 10}, {88, 56}, {44, 90}}), 1.5f);
  Particle("Leaf", Leaf({14, 86}, {86, 14}, 42), 1.5f);
  Particle("Bubble", Circle({50, 50}, 40).Outline(7) | Arc({50, 50}, 26, 290, 340, 8), 2);
  Particle("Plus", CrossShape(), 3);
  SaveSoftMask("Particles/Trail", 64, [](Point p) { return glm::smoothstep(50.0f, 10.0f, std::abs(p.y - 50)); });
}

}  // namespace quorvel::art
