/*
 * Makes the grounds that are a flat floor among hills, each as a ground model and a scenery model.
 * The callers supply the map's extent, paints and trails, and Clearing fills in the height
 * function, so a height set by a caller would be overwritten. Heights and scatter densities alike
 * follow from the distance to the floor's edge.
 */
#include "art/models/catalogue.h"
#include "art/models/props/pieces.h"
#include "art/models/terrain/terrain.h"

namespace quorvel::art {
namespace {

/// A level floor at height 0 in a bowl of wooded hills, as a ground and its scenery.
Models Clearing(const std::string& name, Vector2 floor, Terrain terrain) {
  const auto outside = [=](Vector2 place) { return DistanceToRectangle(place, {}, floor); };
  // Both terms are 0 up to 2 metres beyond the floor, which keeps it and a narrow verge exactly
  // level. The low bumps are complete at 10 metres, the hills at 40. The lambda holds copies, so
  // it outlives this call.
  terrain.height = [=](Vector2 place) {
    const float away = outside(place);
    return glm::smoothstep(2.0f, 40.0f, away) * (11 + 8 * Hills(place, 30)) +
           glm::smoothstep(2.0f, 10.0f, away) * (0.7f + Hills(place, 9, 5));
  };
  // Woods thin out with distance; a density below 0 simply means that nothing grows.
  const Scatter pines{{Pine(7, 3, 1), Pine(9, 4, 2).Scale(0.85f, 1, 0.85f), Pine(5, 3, 3)}, 4.6f, [=](Vector2 place) {
                        return outside(place) < 3 ? 0 : 0.62f - outside(place) / 130 + 0.6f * Hills(place, 18, 9);
                      }};
  const Scatter rocks{{Crag({1.5f, 1.2f, 1.2f}, 1), Boulder({0.9f, 0.6f, 0.7f}, 2)}, 8, [=](Vector2 place) {
                        return outside(place) > 2 ? 0.3f : 0;
                      }};
  const Scatter tufts{{Tuft(5, 0.15f), Tuft(7, 0.3f), Tuft(4, 0.1f)}, 1.6f, [=](Vector2 place) {
                        return outside(place) > 3 ? 0 : 0.45f + Hills(place, 7, 4);
                      }};
  const Shape pebble = Boulder({0.11f, 0.05f, 0.09f}, 3, Mix(kStone, kDirt, 0.5f));
  // The last `true` is onTrails: without it the trodden patches, which cover much of the floor,
  // would have no pebbles.
  const Scatter pebbles{{pebble, pebble.Scale(0.6f), pebble + pebble.Scale(0.5f).Move(0.22f, 0, 0)},
                        1.6f,
                        [=](Vector2 place) { return outside(place) > 0 ? 0 : 0.2f; },
                        true};
  return {BuildGround("Terrain/" + name, terrain),
          BuildScenery("Terrain/" + name + "Scenery", terrain, {pines, rocks, tufts, pebbles})};
}

}  // namespace

Models OutpostGround() {
  constexpr Paint kTrodden = 0xa3825c;
  // Single places make round patches, here 13 and 15 across. The long trail runs on past the
  // floor's edge at x = 47 into the hills.
  const std::vector<Trail> trails{
      {{{-60, 3}, {-45, 0}, {-30, 1}, {-15, 0}, {0, -1}, {15, 0}, {30, 1}, {45, 0}, {60, -3}}, 4, kTrodden},
      {{{-30, 0}}, 13, kTrodden},
      {{{0, 0}}, 15, kTrodden},
      {{{30, 0}}, 13, kTrodden},
      {{{-31, -19}, {-29, 0}, {-31, 19}}, 2.4f, kTrodden},
      {{{1, -19}, {-1, 0}, {1, 19}}, 2.4f, kTrodden},
      {{{29, -19}, {31, 0}, {29, 19}}, 2.4f, kTrodden}};
  return Clearing("Outpost", {94, 44},
                  {.low = {-90, -66},
                   .high = {90, 66},
                   .turf = 0x68904c,
                   .patches = 0x8fa352,
                   .uplands = 0x4c7a50,
                   .trails = trails});
}

Models MenuGround() {
  return Clearing(
      "Glade", {12, 12},
      {.low = {-54, -36}, .high = {54, 54}, .cell = 1, .turf = 0x68994a, .patches = kGrass, .trails = {{{{0, 0}}, 5}}});
}

}  // namespace quorvel::art
