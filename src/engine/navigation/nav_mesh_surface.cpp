/*
 * Offers scenes two components, the settings of the bake and the links between points, and keeps
 * `LevelMesh` told which of them are enabled.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/navigation/baking/level_mesh.h"

namespace quorvel {

void NavMeshSurface::Describe(TypeBuilder<NavMeshSurface>& type) {
  type.Field("agentRadius", &NavMeshSurface::agentRadius)
      .Field("agentHeight", &NavMeshSurface::agentHeight)
      .Field("agentSlope", &NavMeshSurface::agentSlope)
      .Field("agentClimb", &NavMeshSurface::agentClimb)
      .Field("cellSize", &NavMeshSurface::cellSize)
      .Field("size", &NavMeshSurface::size)
      .Field("layers", &NavMeshSurface::layers);
}

void NavMeshSurface::OnLoaded(const LoadInfo&) {
  const auto require = [](std::string_view field, float value, float least, float most) {
    // The negation also refuses NaN, which fails both comparisons.
    if (!(value >= least && value <= most)) throw Error("{} must be from {} to {}", field, least, most);
  };
  require("cellSize", cellSize, 0.05f, 2);
  // Checked after `cellSize`, on which its limit rests: cells of 0.2 allow a radius of up to 4.
  require("agentRadius", agentRadius, 0, 20 * cellSize);
  require("agentHeight", agentHeight, 0.2f, 10);
  require("agentSlope", agentSlope, 0, 85);
  require("agentClimb", agentClimb, 0, agentHeight);
}

// Enabling appends, so the list keeps the order of enabling, and a surface that is enabled again
// moves to the end.
void NavMeshSurface::OnEnable() { LevelMesh::Get().surfaces.push_back(this); }
void NavMeshSurface::OnDisable() { std::erase(LevelMesh::Get().surfaces, this); }

void OffMeshLink::Describe(TypeBuilder<OffMeshLink>& type) {
  type.Field("startTransform", &OffMeshLink::startTransform)
      .Field("endTransform", &OffMeshLink::endTransform)
      .Field("biDirectional", &OffMeshLink::biDirectional);
}

void OffMeshLink::OnEnable() { LevelMesh::Get().links.push_back(this); }
void OffMeshLink::OnDisable() { std::erase(LevelMesh::Get().links, this); }

QUORVEL_REGISTER(NavMeshSurface);
QUORVEL_REGISTER(OffMeshLink);

}  // namespace quorvel
