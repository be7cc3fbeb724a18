#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/baking/tile_baker.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace quorvel {

/// The baked polygons and the searches over them. Its heights are rough: within a few decimetres of the ground.
class NavGraph {
public:
  using Polygon = std::uint32_t;  ///< Void once its tile is baked again.

  struct Place {
    Polygon polygon = 0;
    Vector3 point;
  };

  struct Route {
    std::span<const Polygon> polygons;  ///< Good until the next search.
    Vector3 end;                        ///< As near to the goal as one can get.
    bool complete = false;
    int effort = 0;  ///< Polygons visited.
  };

  static constexpr int kMaxRouteLength = 512;
  static constexpr int kMaxTiles = 4096;
  /// The reach within which someone counts as standing on the mesh.
  static constexpr Vector3 kNearby{1, 2, 1};

  explicit NavGraph(float tileSize);
  ~NavGraph();

  void Replace(TileIndex tile, TileData data);

  /// Looks within a box of half-size `reach`. A crowd that chases one point asks for it again and again, so the last
  /// answer is kept until the polygons change.
  std::optional<Place> Nearest(const Vector3& point, const Vector3& reach) const;
  Route FindRoute(const Place& from, const Place& to);
  /// Where the shortest line through `polygons` bends, with both ends. Good until the next call.
  std::span<const Vector3> Corners(const Vector3& from, const Vector3& to, std::span<const Polygon> polygons);
  bool IsValid(std::span<const Polygon> polygons) const;

  dtNavMeshQuery* Query() const { return query_.get(); }
  const dtQueryFilter* Filter() const { return filter_.get(); }

private:
  std::unique_ptr<dtNavMesh> mesh_;
  std::unique_ptr<dtNavMeshQuery> query_;
  std::unique_ptr<dtQueryFilter> filter_;
  struct NearestQuery {
    Vector3 point, reach;
    std::optional<Place> found;
  };

  mutable std::optional<NearestQuery> lastNearest_;
  std::array<Polygon, kMaxRouteLength> route_{};
  std::array<Vector3, kMaxRouteLength> corners_;
};

}  // namespace quorvel
