/*
 * Checks the geometry behind area spawning: cutting a polygon into triangles, editing its nodes,
 * and picking places inside it that lie on the ground and clear of obstacles.
 */
#include "game/spawner/spawner_mask.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

using SpawnAreaTest = GameTest;

float AreaOf(const std::vector<Vector3>& polygon) {
  float sum = 0;
  for (const Triangle& triangle : Triangulate(polygon)) sum += triangle.area;
  return sum;
}

TEST_F(SpawnAreaTest, CutsConcavePolygonsWoundEitherWayAndSurvivesBadOnes) {
  std::vector<Vector3> ell{{0, 0, 0}, {4, 0, 0}, {4, 0, 1}, {1, 0, 1}, {1, 0, 4}, {0, 0, 4}};
  // The L is a 4 by 1 bar plus a 1 by 3 bar, 4 + 3 = 7.
  EXPECT_NEAR(AreaOf(ell), 7, 1e-3);
  std::reverse(ell.begin(), ell.end());
  EXPECT_NEAR(AreaOf(ell), 7, 1e-3);

  EXPECT_EQ(AreaOf({}), 0);
  EXPECT_EQ(AreaOf({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), 0);
  // The outline crosses itself; a plain four-sided one would give two triangles.
  EXPECT_LT(Triangulate(std::vector<Vector3>{{0, 0, 0}, {2, 0, 2}, {2, 0, 0}, {0, 0, 2}}).size(), 2u);
  // Sides 1 and 1 cannot span 2.0001, and Heron's formula would take the root of a negative
  // number.
  EXPECT_EQ(Triangle::GetArea(1, 1, 2.0001f), 0);
  EXPECT_EQ(infoLines.back(), "Not a valid triangle");
}

TEST_F(SpawnAreaTest, NodesJoinTheNearerEdge) {
  LoadScene(R"({"name": "Area", "position": [10, 0, 0], "components": [{"$type": "SpawnerMask"}]})");
  auto& mask = Find<SpawnerMask>("Area");
  mask.CreateDefaultNodes();
  Step();
  EXPECT_NEAR(mask.TotalArea, 36, 1e-3);
  EXPECT_TRUE(Near(mask.GetMaskCenter(), {10, 0.5f, 0}));

  mask.AddNode({14, 0.5f, -2});
  // `AddNode` takes a world position and stores it relative to the mask at x = 10, so 14 becomes
  // 4.
  EXPECT_TRUE(Near(mask.Nodes.back(), {4, 0.5f, -2}));
  mask.AddNode({8, 0.5f, 4});
  EXPECT_TRUE(Near(mask.Nodes[1], {-2, 0.5f, 4}));
  // The outline is closed, so the node before the first is the last.
  EXPECT_EQ(mask.GetPreviousNode(mask.Nodes.front()), mask.Nodes.back());
}

TEST_F(SpawnAreaTest, PlacesLieEvenlyOnTheGroundAndOffObstacles) {
  LoadScene(R"(
    {"layer": "Ground", "position": [0, -1.5, 0], "components": [{"$type": "BoxCollider", "size": [40, 1, 40]}]},
    {"layer": "Props", "position": [1, -0.5, 5], "components": [{"$type": "BoxCollider", "size": [2, 1, 10]}]},
    {"name": "Area", "components": [{"$type": "SpawnerMask", "groundLayerMask": ["Ground"], "navMeshSpawn": true,
      "obstaclesToAvoidLayers": ["Props"], "obstacleAvoidPrecision": "High",
      "Nodes": [[0, 0, 0], [10, 0, 0], [10, 0, 10], [0, 0, 10]]}]})");
  Step();
  auto& mask = Find<SpawnerMask>("Area");
  EXPECT_EQ(mask.MaxTries(), 415);
  int northern = 0;
  for (int i = 0; i < 400; ++i) {
    const Vector3 place = mask.FindPosition().value();
    ASSERT_NEAR(place.y, -1, 0.01);
    // The obstacle covers x from 0 to 2 over the full depth of the area.
    ASSERT_GT(place.x, 2);
    northern += place.z > 5;
  }
  // Half of 400 is 200 with a standard deviation of 10, so 35 leaves ample room for chance.
  EXPECT_NEAR(northern, 200, 35);

  mask.groundLayerMask = 0;
  EXPECT_FALSE(mask.FindPosition());
}

}  // namespace
}  // namespace quorvel
