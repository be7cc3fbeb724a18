// The ground of the Highlands: a massif north of a wooded valley, into which the floors of the route are cut.
// content/Highlands/ places everything by the heights and edges that are set here.

#include "art/models/catalogue.h"
#include "art/models/props/pieces.h"
#include "art/models/terrain/terrain.h"

namespace quorvel::art {
namespace {

/// Ground that is cut into the land or raised out of it: a rectangle with a margin, or a ramp between two points.
struct Floor {
  Vector3 from, to;
  float margin = 0;
  bool isRamp = false;
  float steepness = 3.2f;   ///< Of the walls around it.
  float raggedness = 1.2f;  ///< Metres by which those walls draw back here and there.

  float Along(Vector2 place) const {
    const Vector2 start{from.x, from.z}, step = Vector2(to.x, to.z) - start;
    return glm::clamp(glm::dot(place - start, step) / glm::dot(step, step), 0.0f, 1.0f);
  }

  float Distance(Vector2 place) const {
    const Vector2 a{from.x, from.z}, b{to.x, to.z};
    const float away = isRamp ? DistanceToLine(place, {a, b}) : DistanceToRectangle(place, (a + b) / 2.0f, b - a);
    return std::max(away - margin - raggedness * (0.6f + 0.6f * Hills(place, 5, 11)), 0.0f);
  }

  float Cut(float land, Vector2 place) const {
    const float level = glm::mix(from.y, to.y, Along(place)), reach = Distance(place) * steepness;
    return glm::clamp(land, level - reach, level + reach);
  }
};

/// Each is cut into what the earlier ones left. The terrace and the shelf lie just under the tops of their crags.
const Floor kFloors[] = {
    {{1, 17, 43}, {15, 17, 53}, 2.5f},    // The summit.
    {{8, 17, 60}, {8, 17, 54}, 3, true},  // The way up to it.
    {{8, 10.97f, 80}, {8, 17, 60}, 3, true},
    {{-3, 10.97f, 82}, {9, 10.97f, 87}, 2},                   // Beyond the gorge.
    {{-36, 10.97f, 79}, {-10, 10.97f, 87}, 2},                // The shelf.
    {{-48, 6.97f, 66}, {-31, 6.97f, 77.4f}, 0, false, 6, 0},  // The terrace.
    {{-31.2f, 0, 63}, {-5, 0, 76.6f}, 0, false, 6, 0},        // The tarn.
    {{-8.3f, 0, 70}, {-5.2f, 0, 98}, 0, false, 6, 0},         // The gorge.
    {{-46.5f, 3, 50}, {-41.5f, 3, 66.2f}, 0, false, 6, 0},    // The neck, with the fence and the ladder.
    {{-51, 3, 26}, {-37, 3, 48}, 3},                          // The pass.
    {{-44, 3, 19}, {-44, 3, 24}, 3, true},
    {{-42, 1.8f, 11}, {-44, 3, 19}, 3, true},
    {{-33, 0, 6}, {-42, 1.8f, 11}, 3, true},
    {{-33, 0, 6}, {-22, 0, 6}, 2.2f, true, 5, 0},  // The gate.
};

float OutsideValley(Vector2 place) { return std::max(DistanceToRectangle(place, {10, -3}, {52, 42}) - 8, 0.0f); }

float OutsideRoute(Vector2 place) {
  float nearest = OutsideValley(place);
  for (const Floor& floor : kFloors) nearest = std::min(nearest, floor.Distance(place));
  return nearest;
}

/// From 0 in the southern hills to 1 where the land stands in cliffs.
float Craggy(Vector2 place) {
  return glm::smoothstep(-4.0f, 10.0f, place.y + std::max(-place.x - 12, 0.0f) * 1.3f - std::max(place.x - 30, 0.0f));
}

/// Rises by 1 for each 1, in risers and treads.
float Steps(float x) { return std::floor(x) + glm::smoothstep(0.0f, 0.36f, x - std::floor(x)); }

float Land(Vector2 place) {
  const float away = OutsideValley(place);
  const float hills = glm::smoothstep(0.0f, 40.0f, away) * (12 + 8 * Hills(place, 30)) +
                      glm::smoothstep(0.0f, 7.0f, away) * (1.2f + Hills(place, 9, 5));
  const float foot = std::max(away - 1.2f - 2.2f * Hills(place, 9, 2), 0.0f) * std::min(away, 1.0f);
  const float cliffs = 6.2f * Steps(std::min(foot / 6.5f, 1.9f)) + Hills(place, 12, 6) * std::min(away / 8, 1.0f);
  const float peaks = glm::smoothstep(60.0f, 122.0f, place.y) * 26 + glm::smoothstep(55.0f, 100.0f, -place.x) * 16;
  const float mill = 1.6f * (1 - glm::smoothstep(6.5f, 14.0f, glm::distance(place, {33, 11})));
  return glm::mix(hills, cliffs, Craggy(place)) + mill + 4 * Steps(peaks * (1 + 0.5f * Hills(place, 24, 8)) / 4);
}

float Height(Vector2 place) {
  float height = Land(place);
  for (const Floor& floor : kFloors) height = floor.Cut(height, place);
  return height;
}

Shape Broadleaf(Paint leaves, int seed) {
  const Shape crown = Ball({2, 1.6f, 2}, leaves).Move(0, 4.2f, 0) +
                      Ball({1.4f, 1.1f, 1.4f}, leaves * 0.88f).Move(1.3f, 3.2f, 0.4f) +
                      Ball({1.3f, 1, 1.3f}, leaves * 0.82f).Move(-1.2f, 3.3f, -0.5f);
  return Lathe(5, {{-0.6f, 0.34f, kBark}, {3.2f, 0.18f, kBark}}) + crown.Roughen(0.18f, seed);
}

Shape Blooms(Paint petals) {
  const Shape bloom = Lathe(3, {{0, 0.012f, kLeaf}, {0.3f, 0.01f, kLeaf}}) +
                      Lathe(5, {{0.28f, 0, petals}, {0.34f, 0.075f, petals}, {0.33f, 0, petals}});
  return bloom + bloom.Scale(0.8f).Turn(14, 0, 8).Move(0.2f, 0, 0.1f) +
         bloom.Scale(1.15f).Turn(-10, 0, 12).Move(-0.12f, 0, 0.18f);
}

std::vector<Scatter> Scenery() {
  const auto onFoot = [](Vector2 place) { return OutsideRoute(place) < 0.5f && Height(place) > -0.1f; };
  const auto underLine = [](Vector2 place) { return DistanceToRectangle(place, {9, 36}, {18, 26}) == 0; };
  const Scatter pines{{Pine(7, 3, 1), Pine(9, 4, 2).Scale(0.85f, 1, 0.85f), Pine(5, 3, 3)}, 4, [=](Vector2 place) {
                        const float away = OutsideRoute(place);
                        if (away < 3 || underLine(place)) return 0.0f;
                        return 0.8f - 0.42f * Craggy(place) - away / 110 + 0.5f * Hills(place, 18, 9);
                      }};
  const Scatter broadleaves{
      {Broadleaf(kLeaf, 1), Broadleaf(0xe0a23c, 2), Broadleaf(kLeafLight, 3)}, 6.5f, [](Vector2 place) {
        const float away = OutsideValley(place);
        return away > 2.5f && away < 16 ? 0.55f * (1 - Craggy(place)) : 0;
      }};
  const Scatter rocks{{Crag({1.5f, 1.2f, 1.2f}, 1), Boulder({0.9f, 0.6f, 0.7f}, 2), Crag({1.1f, 1.5f, 1.3f}, 3)},
                      5.5f,
                      [=](Vector2 place) {
                        return OutsideRoute(place) > 1.6f && !underLine(place) ? 0.12f + 0.25f * Craggy(place) : 0;
                      }};
  const Scatter tufts{{Tuft(5, 0.15f), Tuft(7, 0.3f), Tuft(4, 0.1f)}, 1.3f, [=](Vector2 place) {
                        return OutsideRoute(place) < 3 ? 0.45f + Hills(place, 7, 4) : 0;
                      }};
  const Scatter flowers{{Blooms(kSnow), Blooms(kGold), Blooms(0xe78ac0), Blooms(0x9b8cf0)}, 1.1f, [=](Vector2 place) {
                          const float meadow = 1 - glm::smoothstep(8.0f, 20.0f, glm::distance(place, {32, -4}));
                          return onFoot(place) ? 0.3f * meadow + 0.55f * Hills(place, 6, 13) - 0.06f : 0;
                        }};
  const Shape pebble = Boulder({0.11f, 0.05f, 0.09f}, 3, Mix(kStone, kDirt, 0.5f));
  const Scatter pebbles{{pebble, pebble.Scale(0.6f), pebble + pebble.Scale(0.5f).Move(0.22f, 0, 0)},
                        1.9f,
                        [=](Vector2 place) { return onFoot(place) ? 0.18f : 0; },
                        true};
  // A height field draws cliffs in long streaks, so blocks are set into them, clear of the paths and the ledges.
  const auto block = [](Vector3 radii, int seed, float shade) {
    return Crag(radii, seed).Fade(kStoneDark, radii.y, -radii.y, shade).Cap(kMoss, 0.93f).Move(0, -radii.y * 0.6f, 0);
  };
  const Scatter blocks{
      .shapes = {block({2.2f, 2.6f, 2}, 4, 0.3f), block({2.4f, 2, 2.2f}, 5, 0.7f), block({1.9f, 3, 2}, 6, 0.5f)},
      .spacing = 2.3f,
      .density =
          [](Vector2 place) {
            const float away = OutsideRoute(place);
            if (away < 1.9f || DistanceToRectangle(place, {8, 40}, {8, 8}) == 0) return 0.0f;
            return away < 14 ? 0.8f : 0.12f;
          },
      .onRock = true};
  return {blocks, pines, broadleaves, rocks, tufts, flowers, pebbles};
}

}  // namespace

Models HighlandsGround() {
  constexpr Paint kPath = 0xb8966a;
  const Terrain terrain{
      .low = {-100, -80},
      .high = {100, 120},
      .height = Height,
      .cell = 1.25f,
      // Large nodes on a grid that makes the colliders of Ground.json (x -60 to 60, z from -40) whole nodes.
      .chunk = 60,
      .chunkCorner = Vector2{-60, -40},
      .turf = 0x72a548,
      .patches = 0x98bb52,
      .uplands = 0x6c9a56,
      .rock = 0xa09c9a,
      .uplandHeight = 22,
      .snowHeight = 33,
      .trails = {
          {{{0, 2}}, 15, kPath},
          {{{-4, -60}, {2, -40}, {-1, -24}, {1, -12}, {0, 2}, {0, 12}}, 3, kPath},
          {{{0, 2}, {13, 0}, {21, 1}, {27, 5}, {32, 7}}, 2.4f, kPath},
          {{{0, -14}, {-8, -17}, {-15, -22}}, 1.8f, kPath},
          {{{0, 2}, {-12, 4}, {-22, 6}, {-33, 6}, {-42, 11}, {-44, 20}, {-45, 32}, {-43, 44}, {-44, 54}, {-44, 65}},
           3,
           kPath},
          {{{-44, 37}}, 11, kPath},
          {{{-44, 70}, {-41, 73}, {-35, 75}}, 1.8f, kPath},
          {{{-24, 81}, {-20, 83.5f}, {-13, 84}}, 1.8f, kPath},
          {{{0, 84}, {6, 82}, {8, 76}, {8, 50}}, 2.2f, kPath},
          {{{8, 47}}, 8, Mix(kPath, kStoneLight, 0.6f)}}};
  // The scenery does not collide, so its nodes need not follow that grid.
  Terrain scenery = terrain;
  scenery.chunk = 50;
  scenery.chunkCorner.reset();
  return {BuildGround("Terrain/Highlands", terrain), BuildScenery("Terrain/HighlandsScenery", scenery, Scenery())};
}

}  // namespace quorvel::art
