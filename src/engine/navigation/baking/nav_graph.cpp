/*
 * Wraps a Detour tile mesh and the searches over it. A query runs from `Nearest`, which turns
 * points into places, to `FindRoute`, which gives the polygons between two places, to `Corners`,
 * which gives the points to walk. Routes and corners lie in buffers of the graph that later
 * searches overwrite, and `Replace` voids the old polygons of its tile.
 */
#include "engine/navigation/baking/nav_graph.h"

#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourNode.h>

#include "engine/base/log.h"

namespace quorvel {
namespace {

// 4096 tiles take 12 bits and 1024 polygons take 10, which leaves 10 of the 32 for the salt, the
// least that Detour accepts.
constexpr int kMaxPolygonsPerTile = 1024;  ///< With the tile's number, all that fits in a polygon's 32 bits.
constexpr int kMaxSearchNodes = 8192;
constexpr float kFarthestPoint = 1e6f;

}  // namespace

NavGraph::NavGraph(float tileSize)
    : mesh_(std::make_unique<dtNavMesh>()),
      query_(std::make_unique<dtNavMeshQuery>()),
      filter_(std::make_unique<dtQueryFilter>()) {
  const dtNavMeshParams layout{{0, 0, 0}, tileSize, tileSize, kMaxTiles, kMaxPolygonsPerTile};
  mesh_->init(&layout);
  query_->init(mesh_.get(), kMaxSearchNodes);
}

NavGraph::~NavGraph() = default;

void NavGraph::Replace(TileIndex tile, TileData data) {
  lastNearest_.reset();
  mesh_->removeTile(mesh_->getTileRefAt(tile.x, tile.z, 0), nullptr, nullptr);
  if (!data.bytes) return;
  const bool fits = reinterpret_cast<const dtMeshHeader*>(data.bytes)->polyCount <= kMaxPolygonsPerTile;
  // On success the mesh owns the bytes and frees them with the tile; otherwise they are freed
  // below and the tile stays empty.
  if (fits && dtStatusSucceed(mesh_->addTile(data.bytes, data.size, DT_TILE_FREE_DATA, 0, nullptr))) return;
  dtFree(data.bytes);
  LogError("The navigation mesh has no room for its tile {}, {}", tile.x, tile.z);
}

std::optional<NavGraph::Place> NavGraph::Nearest(const Vector3& point, const Vector3& reach) const {
  // Written as a negation so that a point with NaN is turned away too.
  if (!(Length(point) < kFarthestPoint)) return std::nullopt;
  if (lastNearest_ && lastNearest_->point == point && lastNearest_->reach == reach) return lastNearest_->found;
  Place place;
  query_->findNearestPoly(&point.x, &reach.x, Filter(), &place.polygon, &place.point.x);
  lastNearest_ = {point, reach, place.polygon ? std::optional(place) : std::nullopt};
  return lastNearest_->found;
}

NavGraph::Route NavGraph::FindRoute(const Place& from, const Place& to) {
  // A straight line is cheap, and a search from edge to edge would often miss it.
  int length = 0;
  float blockedAt = 0;
  Vector3 wall;
  query_->raycast(from.polygon, &from.point.x, &to.point.x, Filter(), &blockedAt, &wall.x, route_.data(), &length,
                  kMaxRouteLength);
  // The ray ignores height, so it may arrive on a floor above or below the goal; the last polygon
  // has to be the goal's as well.
  if (length > 0 && blockedAt >= 1 && route_[length - 1] == to.polygon) {
    return {std::span(route_).first(length), to.point, true, length};
  }

  query_->findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, Filter(), route_.data(), &length,
                   kMaxRouteLength - 1);
  // The start's own polygon keeps `back()` below valid when the search finds nothing.
  if (length == 0) route_[length++] = from.polygon;
  Route route{std::span(route_).first(length), to.point, route_[length - 1] == to.polygon,
              query_->getNodePool()->getNodeCount()};
  if (!route.complete) query_->closestPointOnPoly(route.polygons.back(), &to.point.x, &route.end.x, nullptr);
  return route;
}

std::span<const Vector3> NavGraph::Corners(const Vector3& from, const Vector3& to, std::span<const Polygon> polygons) {
  int count = 0;
  query_->findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()), &corners_[0].x, nullptr,
                           nullptr, &count, kMaxRouteLength);
  return std::span(corners_).first(count);
}

bool NavGraph::IsValid(std::span<const Polygon> polygons) const {
  // An empty span counts as valid.
  return std::all_of(polygons.begin(), polygons.end(), [&](Polygon polygon) { return mesh_->isValidPolyRef(polygon); });
}

}  // namespace quorvel
