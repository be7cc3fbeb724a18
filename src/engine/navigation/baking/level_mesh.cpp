/*
 * Holds the navigation graph and brings it up to date when someone asks for it. `Graph` decides
 * whether to look, `Update` compares the scenery and the links with what was last baked, and
 * `Touch` turns each difference into tile indices. Just those tiles are baked, in parallel, and
 * then put into the graph one by one. A changed plan throws the graph away and starts over, which
 * `firstVersion_` records.
 */
#include "engine/navigation/baking/level_mesh.h"

#include <glm/common.hpp>

#include "engine/base/parallel.h"
#include "engine/physics/collider_set.h"
#include "engine/scene/frame.h"

namespace quorvel {
namespace {

constexpr double kRestTime = 0.5;
constexpr Vector3 kDefaultReach{128, 500, 128};  ///< About the world's origin.
constexpr float kMaxTilesAcross = 62;            ///< With the partly covered ones, all that the graph holds.

PerRun<LevelMesh> levelMesh;

const FrameHook bakeAtLoad(FramePhase::SceneLoaded, [] {
  if (!levelMesh->surfaces.empty()) levelMesh->Graph();
});

}  // namespace

LevelMesh& LevelMesh::Get() { return *levelMesh; }

Vector3 LevelMesh::OnGround(const Vector3& meshPoint) {
  return {meshPoint.x, ColliderSet::Get().GroundHeight(meshPoint, kHeightError).value_or(meshPoint.y), meshPoint.z};
}

NavGraph& LevelMesh::Graph() {
  const int membership = ColliderSet::Get().Membership();
  // Looks once a frame, and again when the collider set's membership or the number of links
  // changes. A link that moves later in the frame is picked up in the next.
  if (frame_ != Time::Frame() || membership_ != membership || linkCount_ != links.size()) {
    frame_ = Time::Frame();
    membership_ = membership;
    linkCount_ = links.size();
    Update();
  }
  return *graph_;
}

void LevelMesh::Update() {
  if (const Plan plan = MakePlan(); !graph_ || plan != plan_) {
    plan_ = plan;
    graph_.emplace(TileSize(plan.settings));
    // With the scenery forgotten, each piece counts as new below and is baked at once into the new
    // graph.
    scenery_.clear();
    firstVersion_ = ++version_;
  }
  CompareScenery();
  CompareLinks();
  if (touched_.empty()) return;

  std::sort(touched_.begin(), touched_.end());
  touched_.erase(std::unique(touched_.begin(), touched_.end()), touched_.end());
  BakeTouched();
  touched_.clear();
  ++version_;
}

LevelMesh::Plan LevelMesh::MakePlan() const {
  if (surfaces.empty()) return {{}, -kDefaultReach, kDefaultReach, kAllLayers};
  const NavMeshSurface& surface = *surfaces.back();
  const float widest = kMaxTilesAcross * TileSize(surface);
  const Vector3 center = surface.transform().Position();
  // The absolute value keeps low below high for a negative size: -20 reaches 10 to each side.
  // Height has no limit, as tiles divide only x and z.
  const Vector3 reach = glm::min(glm::abs(surface.size), Vector3(widest, kInfinity, widest)) / 2.f;
  return {surface, center - reach, center + reach, surface.layers};
}

void LevelMesh::CompareScenery() {
  ++round_;
  ColliderSet::Get().Flush();
  for (const auto& entry : ColliderSet::Get().Entries()) {
    if (!entry->IsScenery() || !plan_.layers.Contains(entry->object->Layer())) continue;
    // A collider seen for the first time has a matching revision and a `restsAt` of 0, so it is
    // baked in this same pass.
    Piece& piece = scenery_.try_emplace(entry->serial, entry->bounds, entry->revision).first->second;
    piece.round = round_;
    if (piece.revision != entry->revision) {
      // The tiles lose the piece where it was baked. Until it rests it is not baked, so further
      // moves touch nothing and just restart the half second.
      if (piece.baked) Touch(piece.bounds);
      piece = {entry->bounds, entry->revision, round_, Time::PreciseNow() + kRestTime};
    } else if (!piece.baked && Time::PreciseNow() >= piece.restsAt) {
      piece.baked = true;
      Touch(piece.bounds);
    }
  }
  std::erase_if(scenery_, [this](const auto& item) {
    const Piece& piece = item.second;
    if (piece.round != round_ && piece.baked) Touch(piece.bounds);
    return piece.round != round_;
  });
}

void LevelMesh::CompareLinks() {
  currentLinks_.clear();
  for (const OffMeshLink* link : links) {
    if (!link->endTransform) continue;
    const Transform& start = link->startTransform ? *link->startTransform : link->transform();
    currentLinks_.push_back({start.Position(), link->endTransform->Position(), link->biDirectional});
  }
  if (currentLinks_ == bakedLinks_) return;
  const auto touchMissing = [this](const std::vector<TileLink>& some, const std::vector<TileLink>& others) {
    for (const TileLink& link : some) {
      // Detour keeps a link in the tile where it starts, so the start is enough. A moved link is
      // missing from the other list both ways, which touches its old tile and its new one.
      if (std::find(others.begin(), others.end(), link) == others.end()) Touch({link.start, link.start});
    }
  };
  touchMissing(bakedLinks_, currentLinks_);
  touchMissing(currentLinks_, bakedLinks_);
  bakedLinks_ = currentLinks_;
}

void LevelMesh::Touch(const Bounds& bounds) {
  // Grown since a tile's bake reads geometry beyond its edges: with tiles of 12 and a border of
  // 1.25, bounds from 11 to 13 reach 9.75 to 14.25 and touch tiles 0 and 1.
  const Bounds reach = geometry::Grown(bounds, TileBorder(plan_.settings));
  if (!geometry::Intersect(reach, {plan_.low, plan_.high})) return;
  const Vector3 low = glm::max(reach.min, plan_.low) / TileSize(plan_.settings);
  const Vector3 high = glm::min(reach.max, plan_.high) / TileSize(plan_.settings);
  for (int x = FloorToInt(low.x); x <= FloorToInt(high.x); ++x) {
    for (int z = FloorToInt(low.z); z <= FloorToInt(high.z); ++z) touched_.push_back({x, z});
  }
}

std::vector<geometry::Convex> LevelMesh::PiecesOf(TileIndex tile) {
  const float size = TileSize(plan_.settings);
  const Bounds region = geometry::Grown(
      {{tile.x * size, plan_.low.y, tile.z * size}, {(tile.x + 1) * size, plan_.high.y, (tile.z + 1) * size}},
      TileBorder(plan_.settings));
  std::vector<geometry::Convex> pieces;
  for (const ColliderEntry* entry : ColliderSet::Get().Find(region)) {
    const auto piece = scenery_.find(entry->serial);
    if (piece != scenery_.end() && piece->second.baked) CollectPieces(entry->shape, region, kZero, pieces);
  }
  return pieces;
}

// The tiles bake apart from each other, and their geometry is gathered first: the collider set serves one thread.
void LevelMesh::BakeTouched() {
  std::vector<std::vector<geometry::Convex>> pieces;
  pieces.reserve(touched_.size());
  for (const TileIndex tile : touched_) pieces.push_back(PiecesOf(tile));
  std::vector<TileData> baked(touched_.size());
  ParallelFor(touched_.size(),
              [&](size_t i) { baked[i] = BakeTile(plan_.settings, touched_[i], pieces[i], bakedLinks_); });
  // One after another, as each call changes the graph, which takes over the bytes. An empty result
  // just removes the old tile.
  for (size_t i = 0; i < touched_.size(); ++i) graph_->Replace(touched_[i], baked[i]);
}

}  // namespace quorvel
