/*
 * Turns a Terrain into a faceted ground and strews scatters of shapes over it. Both builders walk
 * a grid, take strayed points from GridPoint and add their shapes to Chunks, which becomes a model
 * with one node per square that received something. The distance and noise functions at the end
 * serve the height and density functions as well as the trails.
 */
#include "art/models/terrain/terrain.h"

#include <cmath>
#include <map>

namespace quorvel::art {
namespace {

/// How far a vertex strays from the grid, in cells, so that the facets do not line up.
constexpr float kJitter = 0.28f;

/// Gathers shapes into one node for each square of the map.
class Chunks {
public:
  explicit Chunks(const Terrain& terrain) : size_(terrain.chunk) {
    const Vector2 corner = terrain.chunkCorner.value_or(terrain.low);
    // Steps back from the corner in whole squares to a point at or before `low`. With a corner at
    // -60, `low` at -100 and squares of 60, that is -120. At() relies on this, because its
    // conversion to int would round negative squares towards 0.
    origin_ = corner - glm::ceil((corner - terrain.low) / size_) * size_;
  }

  Shape& At(Vector2 place) {
    const glm::ivec2 square((place - origin_) / size_);
    return shapes_["Chunk" + std::to_string(square.x) + "_" + std::to_string(square.y)];
  }

  Model ToModel(std::string path) const {
    Model model{std::move(path)};
    for (const auto& [name, shape] : shapes_) model.nodes.push_back({name, shape});
    return model;
  }

private:
  Vector2 origin_;
  float size_;
  std::map<std::string, Shape> shapes_;
};

Vector3 GridPoint(const Terrain& terrain, float spacing, float jitter, int column, int row, int seed = 0) {
  // The stray depends only on column, row and seed, so neighbouring cells work out the same corner
  // and leave no cracks.
  const Vector2 stray{Hash({column, row, 0}, seed), Hash({column, row, 1}, seed)};
  const Vector2 place = terrain.low + (Vector2(column, row) + stray * jitter) * spacing;
  return {place.x, terrain.height(place), place.y};
}

/// 1 on the trail, falling to 0 over its ragged verge.
float Wear(const Trail& trail, Vector2 place) {
  // With the noise at 0, a trail 4 wide is fully worn up to 1.5 from its line and gone at 2.7.
  return 1 - glm::smoothstep(-0.5f, 0.7f,
                             DistanceToLine(place, trail.places) - trail.width / 2 + 0.6f * Noise(place / 2.5f, 7));
}

Paint GroundPaint(const Terrain& terrain, const Face& face) {
  const Vector3 center = face.Center();
  const Vector2 place{center.x, center.z};
  // The order matters: steep faces stay rock even above the snow line, and trails are painted
  // neither on rock nor on snow.
  if (face.Normal().y < Cos(terrain.rockSlope))
    return terrain.rock * (0.92f + 0.1f * Noise({center.y / 1.5f, (center.x + center.z) / 30}));
  if (center.y > terrain.snowHeight + 2 * Noise(place / 6.0f)) return kSnow;
  Paint paint = Mix(terrain.turf, terrain.patches, glm::smoothstep(-0.2f, 0.7f, Hills(place, 11, 3)));
  paint = Mix(paint, terrain.uplands, glm::clamp(center.y / terrain.uplandHeight, 0.0f, 1.0f));
  for (const Trail& trail : terrain.trails) paint = Mix(paint, trail.paint, Wear(trail, place));
  return paint * (1 + 0.035f * Hash(center));
}

bool Suits(const Terrain& terrain, const Scatter& scatter, Vector2 place) {
  for (const Trail& trail : terrain.trails) {
    if (!scatter.onTrails && Wear(trail, place) > 0.3f) return false;
  }
  // The two samples lie 1 metre apart, so their difference is already the gradient. Rises of 0.6
  // and 0.8 combine to 1, which is 45 degrees.
  const auto rise = [&](Vector2 step) { return terrain.height(place + step) - terrain.height(place - step); };
  const float slope = glm::degrees(std::atan(std::hypot(rise({0.5f, 0}), rise({0, 0.5f}))));
  return scatter.onRock == (slope >= terrain.rockSlope);
}

}  // namespace

Model BuildGround(std::string path, const Terrain& terrain) {
  Chunks chunks(terrain);
  const glm::ivec2 cells((terrain.high - terrain.low) / terrain.cell);
  for (int row = 0; row < cells.y; ++row) {
    for (int column = 0; column < cells.x; ++column) {
      const auto corner = [&](int x, int z) { return GridPoint(terrain, terrain.cell, kJitter, column + x, row + z); };
      const Vector3 a = corner(0, 0), b = corner(0, 1), c = corner(1, 1), d = corner(1, 0);
      Shape quad;
      // The shorter diagonal follows ridges and the lips of cliffs.
      if (glm::distance(a, c) < glm::distance(b, d)) {
        quad.AddQuad(a, b, c, d, {});
      } else {
        quad.AddQuad(b, c, d, a, {});
      }
      for (Face& face : quad.faces) face.paint = GroundPaint(terrain, face);
      // The square is chosen by the cell's centre before any stray, so each cell goes whole into
      // one node.
      chunks.At(terrain.low + Vector2(column + 0.5f, row + 0.5f) * terrain.cell) += quad;
    }
  }
  return chunks.ToModel(std::move(path));
}

Model BuildScenery(std::string path, const Terrain& terrain, const std::vector<Scatter>& scatters) {
  Chunks chunks(terrain);
  int seed = 0;
  for (const Scatter& scatter : scatters) {
    Dice dice(++seed);
    const glm::ivec2 cells((terrain.high - terrain.low) / scatter.spacing);
    for (int row = 1; row < cells.y; ++row) {
      for (int column = 1; column < cells.x; ++column) {
        const Vector3 root = GridPoint(terrain, scatter.spacing, 0.45f, column, row, seed);
        const Vector2 place{root.x, root.z};
        // The draw comes first, so Suits, which samples the height four times, runs only for
        // places that pass it. Size and heading are drawn only for places taken, so a changed
        // density also alters the later ones.
        if (dice.Between(0, 1) >= scatter.density(place) || !Suits(terrain, scatter, place)) continue;
        // The pick follows the grid, not the dice. With three shapes each row shifts it by one, as
        // 7 % 3 is 1. `shapes` must not be empty.
        const Shape& shape = scatter.shapes[(column + row * 7) % scatter.shapes.size()];
        const float size = dice.Between(0.75f, 1.3f), heading = dice.Between(0, 360);
        chunks.At(place) += shape.Scale(size).Turn(0, heading, 0).Move(root);
      }
    }
  }
  return chunks.ToModel(std::move(path));
}

float DistanceToLine(Vector2 place, const std::vector<Vector2>& line) {
  // The line needs at least one place, and neighbouring places must differ, since the squared
  // length of a step is a divisor.
  float nearest = glm::distance(place, line.front());
  for (size_t i = 1; i < line.size(); ++i) {
    const Vector2 step = line[i] - line[i - 1];
    const float t = glm::clamp(glm::dot(place - line[i - 1], step) / glm::dot(step, step), 0.0f, 1.0f);
    nearest = std::min(nearest, glm::distance(place, line[i - 1] + step * t));
  }
  return nearest;
}

float DistanceToRectangle(Vector2 place, Vector2 center, Vector2 size) {
  // For a size of {6, 4} about the origin, {5, 1} gives {2, -1}, clipped to {2, 0}: a distance of
  // 2.
  return glm::length(glm::max(glm::abs(place - center) - size / 2.0f, 0.0f));
}

float Hills(Vector2 place, float size, int seed) {
  place /= size;
  return 0.7f * Noise(place, seed) + 0.3f * Noise(place * 2.3f, seed + 1) + 0.12f * Noise(place * 5.1f, seed + 2);
}

}  // namespace quorvel::art
