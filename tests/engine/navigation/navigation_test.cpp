/*
 * Builds small scenes from floors, boxes and terrain, then checks where agents end up, what status
 * a path gets and how near agents come to obstacles and to each other. Agents move while the world
 * steps, so the tests advance frame by frame, at sixty frames a second. Path and sample queries
 * are also made straight after a change to the scene, with no step between. Tests that run several
 * rounds call Restart at the start of each, so that a round does not inherit the objects of the
 * one before.
 */
#include "engine/navigation/nav_mesh_surface.h"
#include "support/game_test.h"
#include "support/physics_scenes.h"

namespace quorvel {
namespace {

using enum NavMeshPathStatus;

class NavigationTest : public GameTest {
protected:
  static Vector3 At(const NavMeshAgent& agent) { return agent.transform().Position(); }

  // A destination just set may still be waiting for its path, so a missing path alone does not
  // count as arrival. Reaching the end of a partial path does count. The time limit becomes
  // frames: 5 seconds are 300.
  bool Arrives(NavMeshAgent& agent, float seconds) {
    return StepUntil([&] { return !agent.PathPending() && !agent.HasPath(); }, RoundToInt(seconds / kFrame));
  }

  static NavMeshPathStatus StatusOf(const Vector3& from, const Vector3& to) {
    NavMeshPath path;
    NavMesh::CalculatePath(from, to, path);
    return path.status;
  }

  /// A wall across a floor at z = 0, and the door in its middle.
  static GameObject& AddWallWithDoor() {
    AddFloor(30);
    // Each piece is 15 wide around x = 8.25 or -8.25, so it starts 0.75 from the middle. That
    // leaves a gap of 1.5, exactly the width of the door.
    for (const float x : {-8.25f, 8.25f}) AddBox({x, 1.5f, 0}, {15, 3, 0.2f});
    return AddBox({0, 1.5f, 0}, {1.5f, 3, 0.1f});
  }
};

TEST_F(NavigationTest, AnAgentGoesRoundAWall) {
  AddFloor();
  AddBox({-2, 1, 0}, {12, 2, 1});
  NavMeshAgent& agent = AddAgent({0, 0, -5});
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(At(agent), {0, 0, 5}, path));
  ASSERT_TRUE(agent.SetPath(path));
  EXPECT_EQ(agent.PathStatus(), PathComplete);
  // Straight across would be 10. Round the end at x = 4 there are two slanted legs of about 6 and
  // 1 along the end, some 13 in all, and the clearance from the box adds the rest. The way round x
  // = -8 would be over 18.
  EXPECT_NEAR(agent.RemainingDistance(), 13.7f, 0.7f);

  for (int frame = 0; frame < 300 && agent.HasPath(); ++frame) {
    Step();
    const Vector3 at = At(agent);
    // These bounds repeat the box added above, so the two have to change together.
    ASSERT_GT(Distance(at, Bounds{{-8, 0, -0.5f}, {4, 2, 0.5f}}.ClosestPoint(at)), 0.25f);
    ASSERT_LT(Length(agent.Velocity()), agent.speed + 1e-3f);
  }
  EXPECT_TRUE(Near(At(agent), {0, 0, 5}, 0.03f));
  EXPECT_EQ(agent.Velocity(), kZero);
  // The last leg runs from just past the corner at (4, 0.5) to (0, 5), which is close to the
  // diagonal.
  EXPECT_LT(Angle(agent.transform().Forward(), {-1, 0, 1}), 10);
}

TEST_F(NavigationTest, AShutDoorBlocksAndAnOpenedOneLetsThrough) {
  for (const bool slides : {false, true}) {
    Restart();
    GameObject& door = AddWallWithDoor();
    NavMeshAgent& agent = AddAgent({3, 0, -5});
    agent.SetDestination({3, 0, 5});
    ASSERT_TRUE(Arrives(agent, 5));
    EXPECT_EQ(agent.PathStatus(), PathPartial);
    EXPECT_LT(At(agent).z, 0);

    // No new destination is given here: the agent has ended its partial path and must set off
    // again by itself once the gap opens. Sliding the door up by its own height of 3 leaves the
    // doorway clear.
    slides ? door.transform().Translate(kUp * 3.f) : door.SetActive(false);
    StepSeconds(6);
    EXPECT_TRUE(Near(At(agent), {3, 0, 5}, 0.03f));

    agent.SetDestination({3, 0, -5});
    // Ten frames get the agent under way but not as far as the wall, so the door shuts while its
    // path still leads through the gap.
    Step(10);
    slides ? door.transform().Translate(kDown * 3.f) : door.SetActive(true);
    ASSERT_TRUE(Arrives(agent, 5));
    EXPECT_GT(At(agent).z, 0);
  }
}

TEST_F(NavigationTest, TheMeshLiesOnTheGroundAndKeepsOutOfSolids) {
  static constexpr auto kHeight = [](float x, float z) { return 2 * std::sin(x / 5) + std::cos(z / 3); };
  AddTerrain(60, kHeight);
  AddBox({20, 3, 20}, {8, 14, 8});
  // Bodies and characters must not cut holes in the mesh. The crate hovers over (0, 0) and the
  // controller stands at (5, 5), and both are points of the grid sampled below.
  AddCrate({0, 1.5f, 0}).useGravity = false;
  AddController({5, kHeight(5, 5), 5});
  for (int i = 0; i < 36; ++i) {
    // The integer division is needed to get a grid: i = 7 gives x = -10 and z = -10. Both axes run
    // from -15 to 10.
    const float x = i % 6 * 5 - 15, z = i / 6 * 5 - 15;
    EXPECT_TRUE(NavMesh::SamplePosition({x, kHeight(x, z), z}, 0.05f)) << x << ", " << z;
    EXPECT_FALSE(NavMesh::SamplePosition({x, kHeight(x, z) + 0.3f, z}, 0.05f));
  }
  // The box covers 16 to 24 on both axes, so the nearest open ground is 4 away, beyond the search
  // distance of 2.
  EXPECT_FALSE(NavMesh::SamplePosition({20, kHeight(20, 20), 20}, 2));
  EXPECT_EQ(StatusOf({-20, kHeight(-20, 0), 0}, {100, 0, 0}), PathInvalid);

  NavMeshAgent& agent = AddAgent({-25, kHeight(-25, -20), -20});
  agent.SetDestination({25, kHeight(25, 5), 5});
  for (int frame = 0; frame < 1020; ++frame) {
    Step();
    ASSERT_NEAR(At(agent).y, kHeight(At(agent).x, At(agent).z), 0.04f);
  }
  EXPECT_FALSE(agent.HasPath());
}

TEST_F(NavigationTest, ThePointThatACrowdAsksForAgainFollowsTheMeshAsItChanges) {
  AddFloor();
  const Vector3 point(0.3f, 0, 0.2f);
  // The point is asked for twice while the mesh is unchanged, so an answer kept from then would
  // show up as stale below.
  for (int asked = 0; asked < 2; ++asked) ASSERT_TRUE(Near(*NavMesh::SamplePosition(point, 0.05f), point, 1e-3f));
  GameObject& box = AddBox({0, 1, 0}, {2, 2, 2});
  EXPECT_FALSE(NavMesh::SamplePosition(point, 0.05f));
  Step();
  EXPECT_FALSE(NavMesh::SamplePosition(point, 0.05f));
  box.SetActive(false);
  EXPECT_TRUE(NavMesh::SamplePosition(point, 0.05f));
}

TEST_F(NavigationTest, TakesStairsAndLinksButNotLedges) {
  AddFloor();
  AddStairs(8, 0.25f, 0.35f);
  AddBox({10, 1, 10}, {4, 2, 4});
  // Eight steps of 0.25 reach the target's height of 2, while the box is a ledge of the same
  // height with no way up.
  EXPECT_EQ(StatusOf(kZero, {0, 2, 10}), PathComplete);
  EXPECT_EQ(StatusOf(kZero, {10, 2, 10}), PathPartial);

  GameObject &start = GameObject::Create("Start"), &end = GameObject::Create("End");
  start.transform().SetPosition({1, 2, 10});
  end.transform().SetPosition({9, 2, 10});
  start.AddComponent<OffMeshLink>([&](OffMeshLink& link) {
    link.endTransform = end.transform();
    link.biDirectional = false;
  });
  // The link leads one way, from the stairs to the ledge, so it gives no path back.
  EXPECT_EQ(StatusOf({10, 2, 10}, kZero), PathPartial);
  NavMeshAgent& agent = AddAgent(kZero);
  agent.SetDestination({10, 2, 11});
  ASSERT_TRUE(StepUntil([&] { return agent.IsOnOffMeshLink(); }));
  ASSERT_TRUE(Arrives(agent, 5));
  EXPECT_TRUE(Near(At(agent), {10, 2, 11}, 0.03f));
}

TEST_F(NavigationTest, AgentsThatSwapPlacesAvoidEachOtherTheSameWayEachRun) {
  const auto swapPlaces = [this](int count) {
    Restart();
    AddFloor();
    // Places lie on a circle of radius 6 and each goal is the opposite place, so all the straight
    // routes cross in the centre. Twelve agents stand 30 degrees apart.
    const auto place = [count](int i) { return Euler(0, 360.f * i / count, 0) * kForward * 6.f; };
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < count; ++i) agents.emplace_back(&AddAgent(place(i)))->SetDestination(-place(i));
    float nearest = kInfinity;
    for (int frame = 0; frame < 540; ++frame) {
      Step();
      for (int i = 0; i < count; ++i) {
        for (int j = 0; j < i; ++j) nearest = std::min(nearest, Distance(At(*agents[i]), At(*agents[j])));
      }
    }
    EXPECT_GT(nearest, 0.8f) << count;
    for (int i = 0; i < count; ++i) EXPECT_TRUE(Near(At(*agents[i]), -place(i), 0.1f)) << count;
    return nearest;
  };
  swapPlaces(2);
  // The floats are compared exactly: one differing step in either run would be likely to change
  // the nearest distance.
  EXPECT_EQ(swapPlaces(12), swapPlaces(12));
}

TEST_F(NavigationTest, ACrowdKeepsUpWithATargetSetEveryFrame) {
  AddYardOfBoxes();
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 60; ++i) agents.emplace_back(&AddAgent(PlaceInYard(i)))->acceleration = 25;
  Vector3 target(-12, 0, 0);
  for (int frame = 0; frame < 1500; ++frame) {
    // The target covers 24 metres at 2 a second, which takes 720 frames. It then stands still for
    // the other 780, in which the crowd has to settle.
    target = MoveTowards(target, {12, 0, 0}, 2 * kFrame);
    for (NavMeshAgent* agent : agents) agent->SetDestination(target);
    Step();
  }
  const auto moves = [](NavMeshAgent* agent) { return Length(agent->Velocity()) > 0.5f; };
  EXPECT_LT(std::count_if(agents.begin(), agents.end(), moves), 25) << "all but its fringe settles";
  for (NavMeshAgent* agent : agents) {
    ASSERT_LT(Distance(At(*agent), target), 13);
    for (NavMeshAgent* other : agents) ASSERT_TRUE(other == agent || Distance(At(*agent), At(*other)) > 0.7f);
  }
}

TEST_F(NavigationTest, ACrowdDoesNotJamInADoorway) {
  AddWallWithDoor().SetActive(false);
  std::vector<NavMeshAgent*> agents;
  // Makes three rows of ten: i = 23 stands at x = -3, z = -5.
  for (int i = 0; i < 30; ++i) agents.emplace_back(&AddAgent({i % 10 * 2 - 9, 0, -1 - i / 10 * 2}))->acceleration = 25;
  for (NavMeshAgent* agent : agents) agent->SetDestination({3, 0, 10});
  NavMeshAgent& oncoming = AddAgent({0, 0, 2});
  oncoming.SetDestination({0, 0, -12});
  StepSeconds(20);
  EXPECT_LT(At(oncoming).z, -1);
  for (NavMeshAgent* agent : agents) ASSERT_GT(At(*agent).z, 1);
}

TEST_F(NavigationTest, StopsWarpsAndLetsGo) {
  AddWallWithDoor();
  NavMeshAgent& agent = AddAgent({0, 0, -12});
  agent.stoppingDistance = 2;
  agent.SetDestination({0, 0, -2});
  StepSeconds(5);
  EXPECT_TRUE(Near(At(agent), {0, 0, -4}, 0.03f));

  agent.isStopped = true;
  EXPECT_TRUE(agent.Warp({5, 0.5f, -8}));
  StepSeconds(1);
  EXPECT_TRUE(Near(At(agent), {5, 0, -8}));
  agent.Move(kForward * 20.f);
  // The wall's face is at z = -0.1. Move stops at the edge of the mesh, about half a metre before
  // it, instead of going the full 20.
  EXPECT_NEAR(At(agent).z, -0.6f, 0.2f);
  EXPECT_FALSE(agent.Warp({100, 0, 0}));

  agent.isStopped = agent.updatePosition = false;
  agent.transform().SetPosition({-9, 1, -9});
  StepSeconds(1);
  // With updatePosition off the agent must leave the transform alone, even in the air above the
  // mesh, hence the exact comparison.
  EXPECT_EQ(At(agent), Vector3(-9, 1, -9));
  agent.SetEnabled(false);
  EXPECT_FALSE(agent.HasPath() || agent.SetDestination(kZero));
}

TEST_F(NavigationTest, ASurfaceSaysWhomTheMeshIsFor) {
  LoadScene(R"({"name": "Mesh", "components": [{"$type": "NavMeshSurface", "agentRadius": 1}]})");
  AddWallWithDoor().SetActive(false);
  // An agent of radius 1 needs a width of 2 and the gap is 1.5. Without the surface the mesh suits
  // a slimmer agent, which fits.
  EXPECT_EQ(StatusOf({0, 0, -5}, {0, 0, 5}), PathPartial);
  Find("Mesh").SetActive(false);
  Step();
  EXPECT_EQ(StatusOf({0, 0, -5}, {0, 0, 5}), PathComplete);
  EXPECT_ANY_THROW(LoadScene(R"({"components": [{"$type": "NavMeshSurface", "cellSize": 0}]})"));
  TakeProblems();
}

}  // namespace
}  // namespace quorvel
