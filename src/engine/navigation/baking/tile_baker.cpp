/*
 * Bakes one square tile of navigation mesh with Recast and packs it for Detour. `Rasterize` builds
 * the open height field `open_`, `FillSolids` clears ground inside solids from it, `Outline`
 * shrinks it and traces it into `polygons_` and `detail_`, and `Pack` turns those into bytes, so
 * the stages must run in this order. No triangles, no ground or a failed stage gives an empty
 * `TileData`. Each bake has its own state, so tiles can be baked side by side.
 */
#include "engine/navigation/baking/tile_baker.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <memory>

#include "engine/physics/geometry/shape.h"

namespace quorvel {
namespace {

using namespace geometry;

constexpr int kTileCells = 48;
constexpr float kCellHeight = 0.05f;
constexpr float kLeastIslandArea = 1;  ///< Square metres.
constexpr float kLinkReach = 0.75f;    ///< How far from the mesh the end of a link may be.
// Detour's default filter passes over a polygon with no flags, so each gets this one.
constexpr unsigned short kWalkable = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// The small allowance keeps rounding from adding a cell: 3.0001 gives 3, not 4.
int RadiusCells(const NavMeshSettings& settings) { return CeilToInt(settings.agentRadius / settings.cellSize - 1e-3f); }
// Wider than the radius, as erosion also eats in from the grid's edge: a radius of 0.5 with cells
// of 0.25 gives 2 + 3 = 5.
int BorderCells(const NavMeshSettings& settings) { return RadiusCells(settings) + 3; }

/// The stages from triangles to polygons, for one tile.
class Bake {
public:
  Bake(const NavMeshSettings& settings, TileIndex tile) : settings_(settings), tile_(tile) {}

  bool Rasterize(const std::vector<Convex>& pieces) {
    std::vector<Triangle> triangles;
    for (const Convex& piece : pieces) Triangulate(piece, triangles);
    if (triangles.empty()) return false;

    Bounds heights = BoundsOf(triangles[0]);
    std::vector<unsigned char> areas;
    // The allowance lets a face at exactly the steepest slope count: 45 degrees gives 0.7071 -
    // 0.0001.
    const float minNormalY = std::cos(settings_.agentSlope * kDegToRad) - 1e-4f;
    for (const Triangle& triangle : triangles) {
      for (const Vector3& corner : {triangle.a, triangle.b, triangle.c}) heights.Encapsulate(corner);
      areas.push_back(triangle.Normal().y >= minNormalY ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }

    // Heights are counted in whole metres from the world's origin, so that neighbouring tiles round alike.
    const float size = TileSize(settings_), border = TileBorder(settings_);
    const Vector3 low(tile_.x * size - border, std::floor(heights.min.y) - 1, tile_.z * size - border);
    const Vector3 high(low.x + size + 2 * border, heights.max.y + 1, low.z + size + 2 * border);
    const int cells = kTileCells + 2 * BorderCells(settings_);
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context_, *solid, cells, cells, &low.x, &high.x, settings_.cellSize, kCellHeight) ||
        !rcRasterizeTriangles(&context_, &triangles[0].a.x, areas.data(), static_cast<int>(areas.size()), *solid,
                              climb_)) {
      return false;
    }
    // Low steps first take over the walkable mark of the ground below them. The headroom filter
    // then clears that ground, so in the other order the step would find nothing walkable beneath
    // it.
    rcFilterLowHangingWalkableObstacles(&context_, climb_, *solid);
    rcFilterWalkableLowHeightSpans(&context_, height_, *solid);
    // The compact field holds just the walkable spans, so a count of 0 means no ground.
    return rcBuildCompactHeightfield(&context_, height_, climb_, *solid, *open_) && open_->spanCount > 0;
  }

  /// Only surfaces are rasterised, so the floor inside a large solid would count as ground.
  void FillSolids(const std::vector<Convex>& pieces) {
    for (const Convex& piece : pieces) {
      if (std::holds_alternative<Triangle>(piece)) continue;
      const Bounds bounds = std::visit([](const auto& solid) { return BoundsOf(solid); }, piece);
      const auto cell = [&](float at, int axis) {
        // Clamped, as a piece may reach beyond the grid. The width serves both axes because the
        // grid is square.
        return Clamp(FloorToInt((at - open_->bmin[axis]) / open_->cs), 0, open_->width - 1);
      };
      for (int z = cell(bounds.min.z, 2), lastZ = cell(bounds.max.z, 2); z <= lastZ; ++z) {
        for (int x = cell(bounds.min.x, 0), lastX = cell(bounds.max.x, 0); x <= lastX; ++x) {
          FillColumn(x, z, piece, bounds.max.y);
        }
      }
    }
  }

  bool Outline() {
    // With cells of 0.25, one square metre is 1 / 0.0625 = 16 cells.
    const int leastIsland = CeilToInt(kLeastIslandArea / (settings_.cellSize * settings_.cellSize));
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    // Each stage feeds on the ones before, and an empty result ends the chain like a failure.
    // Erosion by the radius lets an agent's centre go right up to a polygon's edge without its
    // body entering a wall.
    return rcErodeWalkableArea(&context_, RadiusCells(settings_), *open_) &&
           rcBuildLayerRegions(&context_, *open_, BorderCells(settings_), leastIsland) &&
           rcBuildContours(&context_, *open_, 1.1f, 0, *contours) && contours->nconts > 0 &&
           rcBuildPolyMesh(&context_, *contours, DT_VERTS_PER_POLYGON, *polygons_) && polygons_->npolys > 0 &&
           rcBuildPolyMeshDetail(&context_, *polygons_, *open_, 8 * settings_.cellSize, 0.2f, *detail_);
  }

  TileData Pack(const std::vector<TileLink>& links) {
    std::fill_n(polygons_->flags, polygons_->npolys, kWalkable);
    std::vector<Vector3> ends;
    std::vector<unsigned char> directions;
    // Links that start elsewhere may be among these; Detour stores those that start in this tile.
    for (const TileLink& link : links) {
      ends.insert(ends.end(), {link.start, link.end});
      directions.push_back(link.biDirectional ? DT_OFFMESH_CON_BIDIR : 0);
    }
    const std::vector<float> reaches(links.size(), kLinkReach);
    const std::vector<unsigned short> flags(links.size(), kWalkable);
    const std::vector<unsigned char> areas(links.size(), RC_WALKABLE_AREA);

    dtNavMeshCreateParams tile{
        .verts = polygons_->verts,
        .vertCount = polygons_->nverts,
        .polys = polygons_->polys,
        .polyFlags = polygons_->flags,
        .polyAreas = polygons_->areas,
        .polyCount = polygons_->npolys,
        .nvp = polygons_->nvp,
        .detailMeshes = detail_->meshes,
        .detailVerts = detail_->verts,
        .detailVertsCount = detail_->nverts,
        .detailTris = detail_->tris,
        .detailTriCount = detail_->ntris,
        .offMeshConVerts = reinterpret_cast<const float*>(ends.data()),
        .offMeshConRad = reaches.data(),
        .offMeshConFlags = flags.data(),
        .offMeshConAreas = areas.data(),
        .offMeshConDir = directions.data(),
        .offMeshConCount = static_cast<int>(links.size()),
        .tileX = tile_.x,
        .tileY = tile_.z,
        .walkableHeight = settings_.agentHeight,
        .walkableRadius = settings_.agentRadius,
        .walkableClimb = settings_.agentClimb,
        .cs = settings_.cellSize,
        .ch = kCellHeight,
        .buildBvTree = true,
    };
    // Recast has already taken the border off these bounds, so they are the tile's own.
    rcVcopy(tile.bmin, polygons_->bmin);
    rcVcopy(tile.bmax, polygons_->bmax);
    TileData data;
    return dtCreateNavMeshData(&tile, &data.bytes, &data.size) ? data : TileData{};
  }

private:
  void FillColumn(int x, int z, const Convex& solid, float top) {
    const rcCompactCell& column = open_->cells[x + z * open_->width];
    for (int span = column.index; span < static_cast<int>(column.index + column.count); ++span) {
      const Vector3 waist(open_->bmin[0] + (x + 0.5f) * open_->cs,
                          open_->bmin[1] + open_->spans[span].y * open_->ch + settings_.agentHeight / 2,
                          open_->bmin[2] + (z + 0.5f) * open_->cs);
      // Tests the middle of an agent standing on the span. With a height of 1.8 and a box from 0
      // to 3, the floor at 0 has its waist at 0.9 and is cleared, while the top at 3 has it at 3.9
      // and stays.
      if (waist.y < top && Separate({waist, waist}, solid).distance < 0) open_->areas[span] = RC_NULL_AREA;
    }
  }

  // Must be declared before `height_` and `climb_`, which are worked out from it.
  const NavMeshSettings& settings_;
  TileIndex tile_;
  int height_ = CeilToInt(settings_.agentHeight / kCellHeight);
  int climb_ = RoundToInt(settings_.agentClimb / kCellHeight);
  rcContext context_{false};
  Owned<rcCompactHeightfield> open_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
  Owned<rcPolyMeshDetail> detail_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

float TileSize(const NavMeshSettings& settings) { return kTileCells * settings.cellSize; }
float TileBorder(const NavMeshSettings& settings) { return BorderCells(settings) * settings.cellSize; }

// The caller owns the returned bytes until `NavGraph::Replace` takes them over.
TileData BakeTile(const NavMeshSettings& settings, TileIndex tile, const std::vector<Convex>& pieces,
                  const std::vector<TileLink>& links) {
  Bake bake(settings, tile);
  if (!bake.Rasterize(pieces)) return {};
  bake.FillSolids(pieces);
  return bake.Outline() ? bake.Pack(links) : TileData{};
}

}  // namespace quorvel
