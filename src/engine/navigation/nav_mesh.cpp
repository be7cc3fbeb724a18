/*
 * Looks up points and paths in the level's shared mesh, then sets what it finds on the ground,
 * since the mesh's heights are approximate.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/baking/level_mesh.h"

namespace quorvel::NavMesh {
namespace {

constexpr float kFarthestSample = 500;

}  // namespace

std::optional<Vector3> SamplePosition(const Vector3& position, float maxDistance) {
  // Written this way round so that NaN is turned away along with negatives.
  if (!(maxDistance >= 0)) return std::nullopt;
  const float reach = std::min(maxDistance, kFarthestSample);
  const auto place = LevelMesh::Get().Graph().Nearest(position, Vector3(reach) + kUp * LevelMesh::kHeightError);
  if (!place) return std::nullopt;
  const Vector3 point = LevelMesh::OnGround(place->point);
  // The search is given a reach for each axis, so its find can lie beyond `maxDistance` and is
  // measured again. With 1 m, a point 0.9 away along both x and z is 1.27 away and is refused.
  return Distance(point, position) <= maxDistance + 1e-4f ? std::optional(point) : std::nullopt;
}

bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) {
  path.status = NavMeshPathStatus::PathInvalid;
  path.corners.clear();
  path.goal = to;
  NavGraph& graph = LevelMesh::Get().Graph();
  const auto start = graph.Nearest(from, NavGraph::kNearby), goal = graph.Nearest(to, NavGraph::kNearby);
  if (!start || !goal) return false;

  const NavGraph::Route route = graph.FindRoute(*start, *goal);
  path.status = route.complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
  for (const Vector3& corner : graph.Corners(start->point, route.end, route.polygons)) {
    path.corners.push_back(LevelMesh::OnGround(corner));
  }
  return true;
}

}  // namespace quorvel::NavMesh
