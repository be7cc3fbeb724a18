#pragma once

#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "game/spawner/triangles.h"

namespace quorvel {

/// A polygon on the ground, and the rules for finding a place to stand in it.
class SpawnerMask : public Component {
public:
  enum class SpawnType { Area, Point };
  enum class SpawnMethod { Pooling, Instantiate };
  /// How many places are tried for each mob: 1, 50, 150 or 400.
  enum class AvoidancePrecision { None, Low, Medium, High };

  SpawnType spawnType = SpawnType::Area;
  SpawnMethod spawnMethod = SpawnMethod::Instantiate;
  LayerMask groundLayerMask;
  bool navMeshSpawn = false;  ///< Only on the navigation mesh.
  AvoidancePrecision obstacleAvoidPrecision = AvoidancePrecision::None;
  LayerMask obstaclesToAvoidLayers;
  bool useRandomStartRotation = false;
  Vector3 startRotation;       ///< Degrees, added to its own.
  std::vector<Vector3> Nodes;  ///< The corners in local space, in order round the polygon.

  std::vector<Triangle> Triangles;  ///< In world space, as it stood when they were cut.
  float TotalArea = 0;

  static void Describe(TypeBuilder<SpawnerMask>& type);
  void Start() override;

  void InitializeTriangles();
  /// A random place on the ground, clear of obstacles; nothing when the tries run out or there is no ground below.
  std::optional<Vector3> FindPosition() const;
  int MaxTries() const;
  static bool CheckOnNavMesh(const Vector3& position);

  /// A square of side 6 about it.
  void CreateDefaultNodes();
  void ClearNodes() { Nodes.clear(); }
  /// Puts a world position into the outline, beside its nearest node and on the nearer of that node's edges.
  void AddNode(const Vector3& position);
  void DeleteNode(const Vector3& node);

  std::vector<Vector3> GetWorldSpaceNodePositions() const;
  Vector3 GetMaskCenter() const;
  /// The node nearest to a world position; zero without nodes.
  Vector3 FindNearestNode(const Vector3& position) const;
  /// 0 for what is not a node.
  size_t GetNodeIndex(const Vector3& node) const;
  Vector3 GetNextNode(const Vector3& node) const { return NodeAfter(node, 1); }
  Vector3 GetPreviousNode(const Vector3& node) const { return NodeAfter(node, Nodes.size() - 1); }

private:
  Vector3 NodeAfter(const Vector3& node, size_t steps) const;
  const Triangle& PickRandomTriangle() const;
};

}  // namespace quorvel
