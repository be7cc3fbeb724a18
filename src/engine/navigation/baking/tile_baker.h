#pragma once

#include <compare>
#include <vector>

#include "engine/navigation/nav_mesh_settings.h"
#include "engine/physics/geometry/convex.h"

namespace quorvel {

/// The mesh is made of square tiles, counted from the world's origin, so that a change rebakes only its surroundings.
struct TileIndex {
  int x = 0, z = 0;

  auto operator<=>(const TileIndex&) const = default;
};

/// A way between two points of the mesh that cannot be walked.
struct TileLink {
  Vector3 start, end;
  bool biDirectional = true;

  bool operator==(const TileLink&) const = default;
};

/// In Detour's format and from its allocator; the navigation graph takes it over. Null where nothing can be walked on.
struct TileData {
  unsigned char* bytes = nullptr;
  int size = 0;
};

/// Metres along a tile's side.
float TileSize(const NavMeshSettings& settings);
/// How far beyond its sides geometry has a bearing on a tile.
float TileBorder(const NavMeshSettings& settings);

/// Bakes what can be walked on among `pieces`. Of the links it takes those that start on the tile.
TileData BakeTile(const NavMeshSettings& settings, TileIndex tile, const std::vector<geometry::Convex>& pieces,
                  const std::vector<TileLink>& links);

}  // namespace quorvel
