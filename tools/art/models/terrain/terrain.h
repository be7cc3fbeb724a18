#pragma once

#include <functional>
#include <optional>

#include "art/models/kit/model.h"

// A place on the ground is a Vector2 of its x and z.
namespace quorvel::art {

/// Bare ground along a line of places; a single place makes a round patch.
struct Trail {
  std::vector<Vector2> places;
  float width;
  Paint paint = kDirt;
};

struct Terrain {
  Vector2 low, high;  ///< Corners.
  std::function<float(Vector2)> height;
  float cell = 1.5f;  ///< Metres between vertices.
  float chunk = 36;   ///< Metres along the side of a node, which is what the renderer culls.
  /// A place where four nodes meet, `low` if none; the nodes along the edges of the map are cut short.
  std::optional<Vector2> chunkCorner;
  Paint turf = kGrass, patches = kLeafLight, uplands = kMoss, rock = kStone;
  float uplandHeight = 12;  ///< The turf has turned wholly to `uplands` here.
  float snowHeight = 1000;
  float rockSlope = 38;  ///< Degrees; anything steeper is bare rock.
  std::vector<Trail> trails;
};

/// The ground, in nodes named "Chunk<column>_<row>" that all have the model's origin.
Model BuildGround(std::string path, const Terrain& terrain);

/// Scenery strewn over a terrain.
struct Scatter {
  std::vector<Shape> shapes;              ///< One is picked for each place, and turned and sized at random.
  float spacing;                          ///< Metres between the places that are tried.
  std::function<float(Vector2)> density;  ///< The chance that a place is taken.
  bool onTrails = false;
  bool onRock = false;  ///< Takes only bare rock, which other scatters never do.
};

/// The scenery, merged into a few nodes like those of the ground.
Model BuildScenery(std::string path, const Terrain& terrain, const std::vector<Scatter>& scatters);

// For height functions.
float DistanceToLine(Vector2 place, const std::vector<Vector2>& line);
/// Zero inside the rectangle.
float DistanceToRectangle(Vector2 place, Vector2 center, Vector2 size);
/// Rolling noise in about [-1, 1] whose largest features are `size` metres wide.
float Hills(Vector2 place, float size, int seed = 0);

}  // namespace quorvel::art
