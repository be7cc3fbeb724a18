/*
 * Checks rays, sweeps and overlaps against colliders placed at known distances, then the distance
 * function for convex shapes against brute force. The scene queries write their results into a
 * buffer given by the caller, so its size limits how many come back. Nearly all of them are made
 * without stepping the world, which means that they must see objects as they are at that moment.
 */
#include "engine/math/random.h"
#include "engine/physics/geometry/convex.h"
#include "engine/physics/physics.h"
#include "support/game_test.h"
#include "support/physics_scenes.h"

namespace quorvel {
namespace {

using QueryTest = GameTest;

TEST_F(QueryTest, RaysHitEveryShapeAsItIsPlacedAndScaled) {
  LoadScene(R"(
    {"name": "Box", "position": [0, 0, 5], "rotation": [0, 90, 0], "scale": [2, 1, 1],
     "components": [{"$type": "BoxCollider", "center": [1, 0, 0]}]},
    {"name": "Sphere", "position": [10, 0, 5], "scale": [1, 3, 1], "components": [{"$type": "SphereCollider"}]},
    {"name": "Capsule", "position": [20, 0, 5],
     "components": [{"$type": "CapsuleCollider", "direction": 2, "height": 4}]},
    {"name": "Controller", "position": [30, 0, 5], "rotation": [90, 0, 0],
     "components": [{"$type": "CharacterController"}]},
    {"name": "Mesh", "position": [40, 0, 5], "scale": [-1, 1, 3],
     "components": [{"$type": "MeshCollider", "mesh": {"primitive": "Cube"}}]},
    {"name": "Vast", "position": [1000, 0, 505], "components": [{"$type": "BoxCollider", "size": [1000, 1000, 1000]}]})");
  // The distances show how each shape takes its transform. The box's centre is scaled to 2 and
  // turned to face the ray, so 5 - 2 - 1 = 2. The sphere grows by its largest scale, 5 - 1.5. The
  // controller ignores its rotation and stays upright, 5 - 0.5. The mesh is mirrored along x, yet
  // its normal must still point outwards.
  for (const auto& [name, distance] : {std::pair{"Box", 2.f},
                                       {"Sphere", 3.5f},
                                       {"Capsule", 3.f},
                                       {"Controller", 4.5f},
                                       {"Mesh", 3.5f},
                                       {"Vast", 5.f}}) {
    SCOPED_TRACE(name);
    const Vector3 from = kRight * Find(name).transform().Position().x;
    // The direction is not of unit length, and that must not shift the hit point.
    const auto hit = Physics::Raycast({from, kForward * 7.f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Name(), name);
    EXPECT_TRUE(Near(hit->point, from + kForward * distance));
    EXPECT_TRUE(Near(hit->normal, kBack));
    EXPECT_FALSE(Physics::Linecast(from, from + kForward * (distance - 0.01f)));
    EXPECT_FALSE(Physics::Raycast({from + kForward * (distance + 0.1f), kForward})) << "from inside";

    RaycastHit swept[1];
    ASSERT_EQ(Physics::SphereCastAll({from, kForward}, 0.25f, swept).size(), 1u);
    EXPECT_NEAR(swept[0].distance, distance - 0.25f, 1e-3f);
    // A centimetre either way decides between touching and not, which pins down the nearest point
    // of each shape.
    EXPECT_EQ(Physics::OverlapSphere(from, distance + 0.01f).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere(from, distance - 0.01f).size(), 0u);
  }
}

TEST_F(QueryTest, FiltersSortsAndKeepsTheNearest) {
  // The boxes are created out of order and named after their distance, so a joined string of names
  // shows both which were hit and in what order.
  for (const int z : {8, 2, 6, 4}) AddBox({0, 0, z}, kOne).name = std::to_string(z);
  Find("2").SetLayer(kIgnoreRaycastLayer);
  Find<Collider>("4").isTrigger = true;
  const auto names = [](size_t room, QueryFilter filter) {
    std::vector<RaycastHit> buffer(room);
    std::string found;
    for (const RaycastHit& hit : Physics::RaycastAll({}, buffer, kInfinity, filter)) found += hit.collider->Name();
    return found;
  };
  // By default the layer of "2" is left out and triggers count. With room for two the nearest must
  // be kept, although "8" was created first.
  EXPECT_EQ(names(9, {}), "468");
  EXPECT_EQ(names(9, {kAllLayers, QueryTriggerInteraction::Ignore}), "268");
  EXPECT_EQ(names(2, {kAllLayers}), "24");

  RaycastHit hits[2];
  // The sphere already overlaps box "6", whose near face is at 5.5. Such a hit has distance 0 and
  // carries no real contact point.
  Physics::SphereCastAll({{0, 0, 5.4f}, kForward}, 0.2f, hits);
  EXPECT_EQ(hits[0].collider->Name(), "6");
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[0].point, kZero);

  Handle<Collider> overlaps[2];
  // The capsule touches more boxes than the buffer holds, and the result stops at its size.
  EXPECT_EQ(Physics::OverlapCapsule({0, 0.6f, 0}, {0, 0.6f, 9}, 0.2f, overlaps).size(), 2u);
  EXPECT_FALSE(Physics::Raycast({kZero, kZero}));
  EXPECT_FALSE(Physics::Raycast({Vector3(NAN), kForward}));
}

TEST_F(QueryTest, SeesChangesWithoutAStep) {
  GameObject &parent = GameObject::Create("Parent"), &box = AddBox({0, 0, 5}, kOne);
  box.transform().SetParent(parent.transform());
  // A distance of -1 stands for a miss.
  const auto distance = [] { return Physics::Raycast({}).value_or(RaycastHit{.distance = -1}).distance; };
  EXPECT_EQ(distance(), 4.5f);
  parent.transform().SetPosition({0, 0, 20});
  // The box keeps its offset of 5 from the parent, so its near face is at 20 + 5 - 0.5.
  EXPECT_EQ(distance(), 24.5f);
  parent.SetActive(false);
  EXPECT_EQ(distance(), -1);
  parent.SetActive(true);
  EXPECT_EQ(distance(), 24.5f);

  box.GetComponent<BoxCollider>()->size.z = 3;
  // The size is a plain field written directly, and here the test steps before it asks again. A
  // depth of 3 brings the face to 25 - 1.5.
  Step(2);
  EXPECT_EQ(distance(), 23.5f);
}

TEST(ConvexTest, DistancesAgreeWithSamplingAlongTheCapsule) {
  using namespace geometry;
  RandomStream random(1);
  const auto point = [&] { return random.InsideUnitSphere() * 3.f; };
  for (int trial = 0; trial < 600; ++trial) {
    const Quaternion turn = Euler(point() * 100.f);
    const Convex obstacles[] = {Box{point(), {turn * kRight, turn * kUp, turn * kForward}, {0.3f, 1, 0.6f}},
                                Capsule{point(), point(), 0.2f}, Triangle{point(), point(), point()}};
    const Convex& obstacle = obstacles[trial % 3];
    const Capsule capsule{point(), point()};
    float sampled = kInfinity;
    for (int i = 0; i <= 500; ++i) {
      const Vector3 at = Lerp(capsule.a, capsule.b, i / 500.f);
      // A capsule whose two ends coincide is a single point, so this measures from one sample on
      // the axis.
      sampled = std::min(sampled, Separate({at, at}, obstacle).distance);
    }
    // Depths of overlap are not compared, so both sides are cut off at 0. The axis is at most 6
    // long and has 500 intervals of up to 0.012, so the nearest sample is off by no more than
    // 0.006, just within the tolerance.
    ASSERT_NEAR(std::max(Separate(capsule, obstacle).distance, 0.f), std::max(sampled, 0.f), 0.007f) << trial;
  }
}

}  // namespace
}  // namespace quorvel
