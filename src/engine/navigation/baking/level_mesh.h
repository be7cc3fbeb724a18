#pragma once

#include <unordered_map>

#include "engine/navigation/baking/nav_graph.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace quorvel {

/// Keeps the navigation graph true to the scenery by baking again the tiles that a change touches. A collider counts
/// from the moment that it is enabled; one that moves is left out until it has come to rest.
class LevelMesh {
public:
  /// How far the graph's heights may be from the ground's.
  static constexpr float kHeightError = 0.5f;

  // The enabled ones.
  std::vector<const NavMeshSurface*> surfaces;
  std::vector<const OffMeshLink*> links;

  static LevelMesh& Get();
  static Vector3 OnGround(const Vector3& meshPoint);

  /// Up to date with this frame's start, and with every collider enabled or disabled since.
  NavGraph& Graph();
  /// Grows whenever the graph changes.
  int Version() const { return version_; }
  /// The version at which the graph was last made anew. Older polygons mean nothing to it, even if they look valid.
  int FirstVersion() const { return firstVersion_; }

private:
  struct Plan {
    NavMeshSettings settings;
    Vector3 low, high;
    LayerMask layers;

    bool operator==(const Plan&) const = default;
  };

  struct Piece {
    Bounds bounds;
    int revision = 0;
    int round = 0;       // The last update that saw it.
    double restsAt = 0;  // When it counts again, unless it moves on.
    bool baked = false;
  };

  void Update();
  Plan MakePlan() const;
  void CompareScenery();
  void CompareLinks();
  void Touch(const Bounds& bounds);
  std::vector<geometry::Convex> PiecesOf(TileIndex tile);
  void BakeTouched();

  Plan plan_;
  std::optional<NavGraph> graph_;
  std::unordered_map<int, Piece> scenery_;  // By the serial of the collider's entry.
  std::vector<TileLink> bakedLinks_, currentLinks_;
  std::vector<TileIndex> touched_;
  int frame_ = -1, membership_ = -1, round_ = 0, version_ = 0, firstVersion_ = 0;
  size_t linkCount_ = 0;
};

}  // namespace quorvel
