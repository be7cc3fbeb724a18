/*
 * Finds random places on the ground inside a polygon, and edits that polygon. `Nodes` holds its
 * corners in local space, while `Triangles` and `TotalArea` are built from them in world space by
 * InitializeTriangles. FindPosition works from the triangles alone: it picks one by area, takes a
 * point in it and casts a ray down. The methods here that change nodes leave the triangles as they
 * are, so InitializeTriangles has to run again before a change shows, as it does after the spawner
 * has moved.
 */
#include "game/spawner/spawner_mask.h"

#include "engine/math/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"

namespace quorvel {
namespace {

constexpr int kTriesByPrecision[] = {1, 50, 150, 400};
constexpr int kExtraTriesOnNavMesh = 15;
constexpr float kNavMeshTolerance = 0.05f;
constexpr float kRayLength = 1000;

/// Evenly spread over it, at the height of its first vertex.
Vector3 RandomPointInTriangle(const Triangle& triangle) {
  // Without the root, points would crowd towards `a`. A random 0.25 gives s = 0.5, and with t =
  // 0.5 the weights of a, b and c are 0.5, 0.25 and 0.25; they add up to 1, so the point stays
  // inside.
  const float s = std::sqrt(Random().Value());
  const float t = Random().Value();
  const Vector3 point = (1 - s) * triangle.a + s * (1 - t) * triangle.b + s * t * triangle.c;
  return {point.x, triangle.a.y, point.z};
}

}  // namespace

void SpawnerMask::Describe(TypeBuilder<SpawnerMask>& type) {
  type.Field("spawnType", &SpawnerMask::spawnType);
  type.Field("spawnMethod", &SpawnerMask::spawnMethod);
  type.Field("groundLayerMask", &SpawnerMask::groundLayerMask);
  type.Field("navMeshSpawn", &SpawnerMask::navMeshSpawn);
  type.Field("obstacleAvoidPrecision", &SpawnerMask::obstacleAvoidPrecision);
  type.Field("obstaclesToAvoidLayers", &SpawnerMask::obstaclesToAvoidLayers);
  type.Field("useRandomStartRotation", &SpawnerMask::useRandomStartRotation);
  type.Field("startRotation", &SpawnerMask::startRotation);
  type.Field("Nodes", &SpawnerMask::Nodes);
  type.Reading("TotalArea", &SpawnerMask::TotalArea);
  type.Operation("InitializeTriangles", &SpawnerMask::InitializeTriangles);
  type.Operation("CreateDefaultNodes", &SpawnerMask::CreateDefaultNodes);
  type.Operation("Reset", &SpawnerMask::CreateDefaultNodes);
  type.Operation("ClearNodes", &SpawnerMask::ClearNodes);
  type.Operation("AddNode", &SpawnerMask::AddNode);
  type.Operation("DeleteNode", &SpawnerMask::DeleteNode);
}
QUORVEL_REGISTER_AS(SpawnerMask, "Ostrevan.SpawnerMask");

void SpawnerMask::Start() {
  // Triangles that already exist are kept; fewer than three nodes enclose nothing.
  if ((Triangles.empty() || TotalArea == 0) && Nodes.size() >= 3) InitializeTriangles();
}

void SpawnerMask::InitializeTriangles() {
  Triangles = Triangulate(GetWorldSpaceNodePositions());
  TotalArea = 0;
  for (const Triangle& triangle : Triangles) TotalArea += triangle.area;
}

int SpawnerMask::MaxTries() const {
  // The clamp keeps the index inside the table. Precision 2 on the nav mesh gives 150 + 15 = 165
  // tries.
  return kTriesByPrecision[Clamp(static_cast<int>(obstacleAvoidPrecision), 0, 3)] +
         (navMeshSpawn ? kExtraTriesOnNavMesh : 0);
}

bool SpawnerMask::CheckOnNavMesh(const Vector3& position) {
  return NavMesh::SamplePosition(position, kNavMeshTolerance).has_value();
}

std::optional<Vector3> SpawnerMask::FindPosition() const {
  // A point spawner uses its own position, with no check of ground or obstacles.
  if (spawnType == SpawnType::Point) return transform().Position();
  if (Triangles.empty()) return std::nullopt;

  // One ray tests both kinds of layer, so whatever lies on top decides: an obstacle above the
  // ground rules the place out.
  const LayerMask combinedMask = groundLayerMask.value | obstaclesToAvoidLayers.value;
  for (int tries = MaxTries(); tries > 0; --tries) {
    // The ray starts one unit above the triangle's height, so ground at that very height is still
    // below it.
    const Vector3 candidate = RandomPointInTriangle(PickRandomTriangle()) + kUp;
    const auto hit = Physics::Raycast(Ray{candidate, kDown}, kRayLength, {combinedMask});
    if (!hit) break;
    const Vector3 ground(candidate.x, hit->point.y, candidate.z);
    const bool isGround = groundLayerMask.Contains(hit->collider->gameObject().Layer());
    if (isGround && (!navMeshSpawn || CheckOnNavMesh(ground))) return ground;
  }
  return std::nullopt;
}

const Triangle& SpawnerMask::PickRandomTriangle() const {
  // Larger triangles are picked more often. With areas 2, 3 and 5 and a draw of 4, the first
  // leaves 2, which is below 3, so the second is taken.
  float rest = Random().Range(0.f, TotalArea);
  for (const Triangle& triangle : Triangles) {
    if (rest < triangle.area) return triangle;
    rest -= triangle.area;
  }
  // Reached when the draw equals the total or rounding leaves a rest. The list must not be empty,
  // which FindPosition checks beforehand.
  return Triangles.front();
}

void SpawnerMask::CreateDefaultNodes() { Nodes = {{3, 0.5f, 3}, {-3, 0.5f, 3}, {-3, 0.5f, -3}, {3, 0.5f, -3}}; }

void SpawnerMask::AddNode(const Vector3& position) {
  // `position` is in world space but the nodes are local, hence the conversions. The new node
  // splits the nearer of the two edges at the closest node. With an untransformed default square,
  // (1, 0.5, 4) is closest to node 0 and lies 1 from the edge to node 1 but about 2.2 from the
  // edge to node 3, so it goes in at index 1.
  const Vector3 nearest = FindNearestNode(position);
  const auto distanceToEdge = [&](const Vector3& neighbour) {
    return V3LineSeg(transform().TransformPoint(nearest), transform().TransformPoint(neighbour)).DistanceTo(position);
  };
  const bool goesAfter = distanceToEdge(GetNextNode(nearest)) < distanceToEdge(GetPreviousNode(nearest));
  const auto place = static_cast<std::ptrdiff_t>(GetNodeIndex(nearest)) + (goesAfter ? 1 : 0);
  Nodes.insert(Nodes.begin() + place, transform().InverseTransformPoint(position));
}

void SpawnerMask::DeleteNode(const Vector3& node) {
  // Matches the exact local value and removes the first such node; with no match nothing changes.
  const auto found = std::find(Nodes.begin(), Nodes.end(), node);
  if (found != Nodes.end()) Nodes.erase(found);
}

std::vector<Vector3> SpawnerMask::GetWorldSpaceNodePositions() const {
  std::vector<Vector3> points = Nodes;
  for (Vector3& point : points) point = transform().TransformPoint(point);
  return points;
}

Vector3 SpawnerMask::GetMaskCenter() const {
  Vector3 mean;
  // This is the mean of the corners, not of the area. Without nodes the loop never runs, so
  // nothing is divided by zero.
  for (const Vector3& node : Nodes) mean += transform().TransformPoint(node) / static_cast<float>(Nodes.size());
  return mean;
}

Vector3 SpawnerMask::FindNearestNode(const Vector3& position) const {
  // Measured in world space, though the node returned is local.
  const auto distance = [&](const Vector3& node) { return Distance(transform().TransformPoint(node), position); };
  const auto nearest = std::min_element(Nodes.begin(), Nodes.end(),
                                        [&](const Vector3& a, const Vector3& b) { return distance(a) < distance(b); });
  return nearest != Nodes.end() ? *nearest : kZero;
}

size_t SpawnerMask::GetNodeIndex(const Vector3& node) const {
  const auto found = std::find(Nodes.begin(), Nodes.end(), node);
  // An unknown node gives 0, just as the first one does, so callers can't tell them apart.
  return found != Nodes.end() ? static_cast<size_t>(found - Nodes.begin()) : 0;
}

Vector3 SpawnerMask::NodeAfter(const Vector3& node, size_t steps) const {
  // Wraps round the ring: from index 0 of 4 nodes, 3 steps lead to index 3, the node before it.
  return Nodes.empty() ? kZero : Nodes[(GetNodeIndex(node) + steps) % Nodes.size()];
}

}  // namespace quorvel
