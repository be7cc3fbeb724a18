/*
 * Moves character controllers through stairs, slopes, walls, corners and rubble and checks where
 * they stop and what they report. Most tests go through Walk, which steps the world and then makes
 * one Move per frame with a constant downward push. Expected positions come from the geometry, the
 * controller's radius of 0.3 unless a test gives another, and the gap kSkin. The last test instead
 * makes a long series of random moves and checks after each that nothing is overlapped.
 */
#include "engine/math/random.h"
#include "engine/physics/listeners.h"
#include "engine/physics/physics.h"
#include "support/game_test.h"
#include "support/physics_scenes.h"

namespace quorvel {
namespace {

// The gap that a controller keeps from what it stands on or runs into. Expected positions include
// it: feet on a floor at 0 are at 0.02.
constexpr float kSkin = 0.02f;

class HitRecorder final : public Component, public IControllerHitListener {
public:
  std::vector<Vector3> normals;
  Vector3 velocity;

  void OnControllerColliderHit(const ControllerColliderHit& hit) override {
    normals.push_back(hit.normal);
    // Read inside the callback on purpose, to see the speed that a listener gets while the move is
    // still being resolved.
    velocity = GetComponent<CharacterController>()->Velocity();
  }
};
QUORVEL_REGISTER(HitRecorder);

class ControllerTest : public GameTest {
protected:
  /// Pressed to the ground as locomotion does. Returns where it ends.
  Vector3 Walk(CharacterController& controller, const Vector3& velocity, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      // The downward speed does not build up from frame to frame. It keeps the feet on the ground
      // over falling slopes and steps.
      controller.Move((velocity + kDown * 9.8f) * kFrame);
    }
    return controller.transform().Position();
  }
};

TEST_F(ControllerTest, ClimbsStairsUpToItsStepOffset) {
  struct Case {
    float radius, rise, tread, speed;
    bool climbs;
  };
  // The cases lie on both sides of the step offset: a rise of 0.3 is still climbed, 0.35 is not.
  // Some treads are narrower than the controller's radius, so it touches the next step before it
  // stands fully on the last.
  for (const auto& [radius, rise, tread, speed, climbs] :
       {Case{0.3f, 0.2f, 0.3f, 4, true}, Case{0.3f, 0.3f, 0.3f, 0.5f, true}, Case{0.5f, 0.3f, 0.3f, 4, true},
        Case{0.2f, 0.28f, 0.4f, 8, true}, Case{0.3f, 0.35f, 1, 4, false}, Case{0.5f, 0.35f, 1, 4, false}}) {
    SCOPED_TRACE(testing::Message() << "radius " << radius << ", rise " << rise);
    Restart();
    AddFloor();
    AddStairs(6, rise, tread);
    // The time is chosen so that each case covers 8 metres: 120 frames at speed 4, 960 at 0.5. The
    // stairs begin at z = 2, where a controller that cannot climb stops a radius short.
    const Vector3 end = Walk(AddController(kZero, radius), kForward * speed, RoundToInt(8 / speed / kFrame));
    EXPECT_NEAR(end.y, (climbs ? 6 * rise : 0) + kSkin, 2e-3f);
    EXPECT_NEAR(end.z, climbs ? 8 : 2 - radius, 0.2f);
  }
}

TEST_F(ControllerTest, WalksUpGentleSlopesAndIsStoppedBySteepOnes) {
  for (const bool mesh : {false, true}) {
    for (const float slope : {30.f, 44.f, 50.f, 70.f}) {
      SCOPED_TRACE(testing::Message() << "mesh " << mesh << ", slope " << slope);
      Restart();
      const float rise = std::tan(slope * kDegToRad);
      if (mesh) {
        AddTerrain(40, [](float, float z) { return std::max(z - 2, 0.f); }).transform().SetLocalScale({1, rise, 1});
      } else {
        AddFloor();
        // The box's centre is set half its thickness below its tilted top, so that the top passes
        // through z = 2 at floor height, just where the mesh starts to rise.
        AddBox(Vector3(0, 0, 2) + Euler(-slope, 0, 0) * Vector3(0, -0.5f, 0), {20, 1, 40}, {-slope, 0, 0});
      }
      CharacterController& controller = AddController(kZero);
      const Vector3 end = Walk(controller, {0.5f, 0, 4}, 120);
      EXPECT_TRUE(controller.IsGrounded());
      // Two seconds lead to x = 1 and z = 8, which is 6 metres into the slope. The extra 0.1
      // allows for the round bottom, which holds the feet a little above a slope. A steep slope
      // must stop the climb but not the movement along x.
      EXPECT_TRUE(Near(end, slope < 45 ? Vector3(1, 6 * rise + 0.1f, 8) : Vector3(1, kSkin, 1.85f), 0.12f));
    }
  }
}

TEST_F(ControllerTest, SlidesAlongAWallOfSeveralBoxes) {
  AddFloor();
  // The boxes join at x = 0.5, 1.5 and so on, and none of these seams may catch the controller as
  // it slides past.
  for (int i = 0; i < 10; ++i) AddBox({i, 1, 1.5f}, {1, 2, 1});
  CharacterController& controller = AddController(kZero);
  EXPECT_TRUE(Near(Walk(controller, {3, 0, 3}, 120), {6, kSkin, 0.7f - kSkin}, 0.01f));
  EXPECT_TRUE(Near(controller.Velocity(), {3, 0, 0}, 0.01f));
}

TEST_F(ControllerTest, RestsInACornerWithoutJitter) {
  for (const float halfAngle : {10.f, 25.f, 45.f, 70.f}) {
    SCOPED_TRACE(halfAngle);
    Restart();
    AddFloor();
    for (const float turn : {halfAngle, -halfAngle}) AddBox({0, 1, 5}, {0.1f, 2, 20}, {0, turn, 0});
    CharacterController& controller = AddController({0.1f, 0, 0});
    const Vector3 rest = Walk(controller, {0.3f, 0, 4}, 180);
    // The walls cross at z = 5 and are 0.1 thick, so the controller's axis stays 0.3 + 0.05 + 0.02
    // from the middle of both. At 45 degrees that is 0.37 / 0.707, or 0.52 before the crossing.
    EXPECT_TRUE(Near(rest, {0, kSkin, 5 - (0.35f + kSkin) / std::sin(halfAngle * kDegToRad)}, 0.01f));
    for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Near(Walk(controller, {0.3f, 0, 4}, 1), rest, 1e-5f));
  }
}

TEST_F(ControllerTest, DoesNotPassAThinWallAtNinetyMetresASecond) {
  AddFloor();
  AddBox({0, 1, 10}, {10, 2, 0.01f});
  // Flat terrain stood on end makes a wall with no thickness at all.
  AddTerrain(10, [](float, float) { return 0.f; }).transform().SetPositionAndRotation({0, 0, -10}, Euler(90, 0, 0));
  CharacterController& controller = AddController(kZero);
  // Each move covers 1.5 metres, far more than the wall's thickness. The face at 9.995 less the
  // radius and the skin gives 9.675.
  EXPECT_NEAR(Walk(controller, kForward * 90.f, 30).z, 9.675f, 2e-3f);
  EXPECT_NEAR(Walk(controller, kBack * 90.f, 30).z, -9.68f, 2e-3f);
}

TEST_F(ControllerTest, CrossesHillsAtFullSpeedAndRisesOutOfThem) {
  AddTerrain(60, [](float x, float z) { return std::sin(x / 3) + std::cos(z / 2.5f); });
  CharacterController& controller = AddController({0.3f, 0.2f, 0.4f});
  // The ground here is at about 1.09, so the controller starts 0.9 below it and has to be lifted
  // out although it is being pushed down.
  EXPECT_NEAR(Walk(controller, kZero, 20).y, 1.1f, 0.05f);
  for (int frame = 0; frame < 300; ++frame) {
    Walk(controller, {3, 0, 2}, 1);
    ASSERT_TRUE(controller.IsGrounded()) << frame;
    ASSERT_TRUE(Near(Flat(controller.Velocity()), {3, 0, 2}, 0.05f)) << frame;
  }
}

TEST_F(ControllerTest, ReportsWhatItMeetsAndItsFooting) {
  AddFloor();
  AddBox({0, 1, 1.5f}, {4, 2, 1});
  AddBox({0, 2.7f, 0}, {4, 1, 4});
  CharacterController& controller = AddController(kZero);
  HitRecorder& hits = *controller.gameObject().AddComponent<HitRecorder>();
  Walk(controller, kForward * 4.f, 10);
  // Ten frames reach z = 0.67, just short of the stop at 0.68. Clearing here leaves the one frame
  // in which the wall is first met at full speed.
  hits.normals.clear();
  Walk(controller, kForward * 4.f, 1);
  EXPECT_EQ(hits.normals, (std::vector{kBack, kUp}));
  EXPECT_NEAR(hits.velocity.z, 4, 0.01f) << "bodies are pushed with the speed that it came with";

  controller.Move(kUp);
  // The ceiling is at 2.2 and the controller is 2 tall, so it can rise by 0.2 less the skin.
  EXPECT_NEAR(controller.transform().Position().y, 0.2f - kSkin, 1e-3f);
  EXPECT_FALSE(controller.IsGrounded());

  Walk(controller, kRight, 5);
  // With time stopped, a move has no duration to divide by, so footing and velocity must stay as
  // they were.
  Time::SetScale(0);
  Step();
  controller.Move(kZero);
  EXPECT_TRUE(controller.IsGrounded());
  EXPECT_TRUE(Near(controller.Velocity(), kRight));
}

TEST_F(ControllerTest, BumpsIntoOthersButNotIntoWhatItCarries) {
  AddFloor();
  CharacterController &walker = AddController(kZero), &other = AddController({0, 0, 2});
  // The box sits right in the walker's path, but as its child it must not block it.
  AddBox({0, 1, 0.3f}, kOne).transform().SetParent(walker.transform());
  AddBox({0, 1, 1}, kOne).GetComponent<Collider>()->isTrigger = true;
  // Two radii of 0.3 before the other at z = 2 make 1.4; the trigger box on the way does not
  // count.
  EXPECT_NEAR(Walk(walker, kForward * 4.f, 60).z, 1.4f - kSkin, 1e-3f);
  other.detectCollisions = false;
  EXPECT_GT(Walk(walker, kForward * 4.f, 60).z, 5);

  other.transform().SetPosition(walker.transform().Position() + kUp * 2.5f);
  other.detectCollisions = true;
  EXPECT_NEAR(Walk(other, kZero, 120).y, kSkin, 0.01f) << "it slips off a head";
}

TEST_F(ControllerTest, IsNotPressedThroughAWall) {
  AddFloor();
  AddBox({0, 1, 1}, {20, 2, 0.02f});
  CharacterController &victim = AddController({0, 0, 0.6f}), &bully = AddController(kZero);
  for (int frame = 0; frame < 60; ++frame) {
    // Puts the bully almost on top of the victim again in each frame, so that the victim is
    // constantly being pushed towards the wall.
    bully.transform().SetPosition(victim.transform().Position() + kBack * 0.05f);
    ASSERT_LT(Walk(victim, kZero, 1).z, 0.8f);
  }
}

TEST_F(ControllerTest, NeverEndsInsideAnythingWhenRunningAndJumpingThroughRubble) {
  // A fixed seed makes a failing frame come up again on the next run.
  RandomStream random(7);
  AddTerrain(40,
             [](float x, float z) { return std::sin(x * 1.3f) * std::cos(z) + std::max(x * x + z * z - 150, 0.f); });
  for (int i = 0; i < 60; ++i) {
    AddBox(Flat(random.InsideUnitSphere()) * 12.f, kOne * 1.5f + random.InsideUnitSphere(),
           random.OnUnitSphere() * 90.f);
  }
  CharacterController& controller = AddController({0, 4, 0});
  Vector3 run;
  float fall = 0;
  for (int frame = 0; frame < 20000; ++frame) {
    // Takes a new direction every 25 frames. The first 25 of every 500 run at up to 90 instead of
    // 6.
    if (frame % 25 == 0) run = Flat(random.OnUnitSphere()) * (frame % 500 == 0 ? 90.f : 6.f);
    fall = controller.IsGrounded() ? (frame % 90 == 0 ? 6 : -9.8f) : fall - 9.81f * kFrame;
    if (frame == 0) Step();
    controller.Move((run + kUp * fall) * kFrame);
    const Vector3 feet = controller.transform().Position();
    Handle<Collider> found[2];
    // The one collider found is the controller itself; the second place in the buffer is there to
    // catch an obstacle.
    ASSERT_EQ(Physics::OverlapCapsule(feet + kUp * 0.3f, feet + kUp * 1.7f, 0.3f, found).size(), 1u) << frame;
    ASSERT_GT(feet.y, -1.1f) << frame;
    // A fall starts from the pressing speed of -9.8, so -25 means about a second and a half in the
    // air: it is wedged somewhere without being grounded.
    ASSERT_GT(fall, -25) << "caught without footing, frame " << frame;
  }
}

}  // namespace
}  // namespace quorvel
