/*
 * Checks rigid bodies by letting them fall, collide, carry each other and hang from joints, then
 * comparing positions, velocities and recorded contact events with values worked out by hand.
 * TouchRecorder turns the callbacks of a collider into short strings, so a whole history can be
 * compared at once. AddLimb builds jointed bodies for the joint and ragdoll tests. Frames last a
 * sixtieth of a second while physics advances in fixed steps of 0.02 unless a test changes that,
 * so a frame may contain no physics step at all.
 */
#include "engine/physics/character_joint.h"
#include "engine/physics/listeners.h"
#include "engine/physics/physics.h"
#include "support/game_test.h"
#include "support/physics_scenes.h"

namespace quorvel {
namespace {

/// Writes "<" for an enter, "=" for any number of stays and ">" for an exit.
class TouchRecorder final : public Component, public ITriggerListener, public ICollisionListener {
public:
  // Triggers write to the first string and collisions to the second. A touch that lasts fifty
  // steps still reads "<=>", so expectations do not depend on the number of steps.
  std::string volumes, contacts;
  // Taken when a contact begins and not updated by stays. It points from the other collider
  // towards this one: up for a crate, down for the shelf beneath it.
  Vector3 normal;

  void OnTriggerEnter(Collider&) override { volumes += '<'; }
  void OnTriggerStay(Collider&) override { volumes += volumes.ends_with('=') ? "" : "="; }
  void OnTriggerExit(Collider&) override { volumes += '>'; }
  void OnCollisionEnter(const Collision& collision) override { contacts += '<', normal = collision.normal; }
  void OnCollisionStay(const Collision&) override { contacts += contacts.ends_with('=') ? "" : "="; }
  void OnCollisionExit(const Collision&) override { contacts += '>'; }
};
QUORVEL_REGISTER(TouchRecorder);

using BodyTest = GameTest;

Vector3 PositionOf(const Component& component) { return component.transform().Position(); }

TEST_F(BodyTest, FallsRestsSleepsAndWakesWhenItsSupportGoes) {
  AddTerrain(20, [](float, float) { return 0.f; });
  GameObject& shelf = AddBox({0, 2, 0}, {3, 1, 3});
  Rigidbody& crate = AddCrate({0, 4, 0});
  TouchRecorder &own = *crate.gameObject().AddComponent<TouchRecorder>(), &other = *shelf.AddComponent<TouchRecorder>();
  ASSERT_TRUE(StepUntil([&] { return crate.IsSleeping(); }));
  EXPECT_TRUE(Near(PositionOf(crate), {0, 3, 0}, 0.03f));
  EXPECT_TRUE(Near(own.normal, kUp));
  EXPECT_TRUE(Near(other.normal, kDown));

  // The crate is asleep by now, so moving the shelf has to wake it, or it would hang in the air.
  // Destroying the terrain further down asks the same again.
  shelf.transform().SetPosition({10, 2, 0});
  StepSeconds(4);
  EXPECT_EQ(other.contacts, "<=>");
  EXPECT_TRUE(Near(PositionOf(crate), {0, 0.5f, 0}, 0.1f));
  ASSERT_TRUE(crate.IsSleeping());
  Destroy(Find("Terrain"));
  StepSeconds(1);
  EXPECT_LT(PositionOf(crate).y, -3);
}

TEST_F(BodyTest, ForceModesAndExplosions) {
  Physics::SetGravity(kZero);
  // The speeds follow from mass 4 and a push of 10. Force acts for one step, 10 / 4 * 0.02 = 0.05;
  // Acceleration leaves out the mass, 0.2; Impulse leaves out the time, 2.5; VelocityChange leaves
  // out both. After one second without gravity the distance equals the speed.
  for (const auto& [mode, speed] : {std::pair{ForceMode::Force, 0.05f},
                                    {ForceMode::Acceleration, 0.2f},
                                    {ForceMode::Impulse, 2.5f},
                                    {ForceMode::VelocityChange, 10.f}}) {
    // The distance along z keeps the crates of the four rounds from touching.
    Rigidbody& crate = AddCrate({0, 0, speed * 100});
    crate.mass = 4;
    crate.AddForce(kRight * 10.f, mode);
    StepSeconds(1);
    EXPECT_NEAR(PositionOf(crate).x, speed, speed * 0.03f);
  }

  Rigidbody &near = AddCrate({-3, 0, -50}), &far = AddCrate({0, 0, -38}), &spun = AddCrate({0, 50, 0});
  // The push fades with the distance to the crate's surface, not its centre: the near one is 2.5
  // away, so 8 * (1 - 2.5 / 10) = 6. The far one is 11.5 away, outside the radius of 10.
  for (Rigidbody* crate : {&near, &far}) crate->AddExplosionForce(8, {0, 0, -50}, 10, ForceMode::Impulse);
  // Moving the collider moves the centre of mass to z = 2, so the push at z = 2.5 has an arm of
  // 0.5. A unit cube of mass 1 has an inertia of 1/6, which gives a spin of 3.
  spun.GetComponent<BoxCollider>()->center = {0, 0, 2};
  spun.AddForceAtPosition(kRight, {0, 50, 2.5f}, ForceMode::Impulse);
  Step(2);
  EXPECT_TRUE(Near(near.velocity, {-6, 0, 0}));
  EXPECT_EQ(far.velocity, kZero);
  EXPECT_TRUE(Near(spun.angularVelocity, {0, 3, 0}, 0.02f));
}

TEST_F(BodyTest, FollowsItsFieldsAndItsTransformAndMovesSmoothly) {
  Rigidbody& crate = AddCrate(kZero);
  crate.useGravity = false;
  crate.velocity = kRight * 6.f;
  Step(5);
  for (int frame = 0; frame < 12; ++frame) {
    const Vector3 before = PositionOf(crate);
    Step();
    // Physics steps of 0.02 would move the crate by 0 or 0.12 in a frame. An even 0.1 needs the
    // transform to be interpolated between steps.
    ASSERT_TRUE(Near(PositionOf(crate) - before, kRight * 0.1f));
  }
  crate.transform().SetPosition({0, 0, 9});
  StepSeconds(1);
  EXPECT_TRUE(Near(PositionOf(crate), {6, 0, 9}, 0.15f));

  crate.isKinematic = crate.useGravity = true;
  const Vector3 held = PositionOf(crate);
  crate.AddForce(kUp, ForceMode::Impulse);
  StepSeconds(1);
  EXPECT_EQ(PositionOf(crate), held);
  crate.isKinematic = false;
  StepSeconds(1);
  // The body falls from rest, half of 9.8 in a second: neither its old speed along x nor the
  // impulse it was given while kinematic may come back.
  EXPECT_TRUE(Near(PositionOf(crate), held + kDown * 4.9f, 0.15f));
}

TEST_F(BodyTest, AKinematicBodyCarriesOneMadeOfSeveralColliders) {
  // One physics step per frame lets the lift advance evenly when its transform is moved each
  // frame.
  Time::SetFixedDelta(kFrame);
  Rigidbody& lift = *AddFloor(10).AddComponent<Rigidbody>();
  lift.isKinematic = true;
  Rigidbody& table = AddCrate({0, 1.5f, 0});
  GameObject& base = AddBox({0, 0.5f, 0}, {3, 1, 3});
  // As a child of the table, the base becomes part of its body, and it is the base that rests on
  // the lift.
  base.transform().SetParent(table.transform());
  TouchRecorder& touches = *base.AddComponent<TouchRecorder>();
  ASSERT_TRUE(StepUntil([&] { return table.IsSleeping(); }));
  EXPECT_EQ(touches.contacts, "<=");
  for (int frame = 0; frame < 120; ++frame) {
    lift.transform().Translate(kRight * kFrame);
    Step();
  }
  // The lift travels 120 frames at 1 metre a second, so friction has to wake the table and take it
  // 2 metres along.
  EXPECT_TRUE(Near(PositionOf(table), {2, 1.5f, 0}, 0.2f));
}

TEST_F(BodyTest, AFastProjectileHitsAThinWallAndACharacter) {
  TouchRecorder& wall = *AddBox({0, 0, 10.3f}, {4, 4, 0.05f}).AddComponent<TouchRecorder>();
  TouchRecorder& character = *AddController({10, -1, 10.3f}).gameObject().AddComponent<TouchRecorder>();
  for (const float x : {0, 10}) {
    Rigidbody& shot = AddCrate({x, 0, 0}, 0.1f);
    // At 150 metres a second a step covers 3 metres, so the steps end at 9 and 12 with the wall at
    // 10.3 between them. Testing positions alone would miss it.
    shot.velocity = kForward * 150.f;
    Step(15);
    EXPECT_LT(PositionOf(shot).z, 10.3f);
  }
  EXPECT_TRUE(wall.contacts.starts_with('<'));
  EXPECT_TRUE(character.contacts.starts_with('<'));
}

TEST_F(BodyTest, VolumesNoticeCharactersAndBodiesButNotScenery) {
  GameObject& volume = AddBox(kZero, {2, 2, 2}, {0, 45, 0});
  volume.GetComponent<Collider>()->isTrigger = true;
  std::string& heard = volume.AddComponent<TouchRecorder>()->volumes;
  AddFloor();
  CharacterController& walker = AddController({0, 0, -3});
  const TouchRecorder& own = *walker.gameObject().AddComponent<TouchRecorder>();
  for (int frame = 0; frame < 60; ++frame) {
    walker.Move(kForward * 0.1f);
    Step();
  }
  EXPECT_EQ(std::exchange(heard, ""), "<=>");
  EXPECT_EQ(own.volumes, "<=>");

  Rigidbody& crate = AddCrate({1.3f, 0.5f, 1.3f});
  crate.isKinematic = true;
  Step(5);
  // The volume is turned by 45 degrees, so its face lies 1 from the centre along the diagonal
  // while its bounds reach 1.41. The crate's corner at (0.8, 0.8) is 1.13 out, and at (0.6, 0.6)
  // it is 0.85 and inside.
  EXPECT_EQ(heard, "") << "only their bounds overlap";
  crate.transform().SetPosition({1.1f, 0.5f, 1.1f});
  Step(5);
  crate.gameObject().SetActive(false);
  crate.gameObject().SetActive(true);
  Step(5);
  Destroy(crate.gameObject());
  Step(5);
  // Neither switching the crate off nor destroying it reports an exit, and switching it on again
  // counts as a new enter.
  EXPECT_EQ(heard, "<=<=");
}

/// A limb from `from` to `to`, joined at `from` and twisting about x.
Rigidbody& AddLimb(Rigidbody* parent, const Vector3& from, const Vector3& to, float radius, float mass,
                   const Vector3& limits = {}) {
  GameObject& limb = GameObject::Create("Limb", parent ? &parent->transform() : nullptr);
  // The limb's origin is its joint, so its local position stays constant for as long as the joint
  // holds. The ragdoll test relies on this.
  limb.transform().SetPosition(from);
  CapsuleCollider& capsule = *limb.AddComponent<CapsuleCollider>();
  capsule.center = (to - from) / 2.f;
  // Limbs run either straight up and down or along x; other directions do not fit the capsule or
  // the axes chosen below.
  capsule.direction = from.x == to.x ? 1 : 0;
  capsule.height = Distance(from, to);
  capsule.radius = radius;
  Rigidbody& body = *limb.AddComponent<Rigidbody>();
  body.mass = mass;
  if (!parent) return body;
  limb.AddComponent<CharacterJoint>([&](CharacterJoint& joint) {
    joint.connectedBody = parent;
    joint.axis = from.x == to.x ? kRight : kUp;
    joint.swingAxis = kForward;
    // The limits are packed as lowest twist, highest twist and swing.
    joint.lowTwistLimit = limits.x;
    joint.highTwistLimit = limits.y;
    joint.swing1Limit = limits.z;
    joint.swing2Limit = 0;
  });
  return body;
}

TEST_F(BodyTest, AJointKeepsToItsLimitsAlsoInSlowMotion) {
  Rigidbody& hips = AddLimb(nullptr, {0, 1, 0}, {0, 2, 0}, 0.1f, 8);
  hips.isKinematic = true;
  Rigidbody& thigh = AddLimb(&hips, {0, 1, 0}, {0, 0, 0}, 0.1f, 8, {-20, 70, 30});
  for (const auto& [pull, angle] : {std::pair{kForward, 70}, {kBack, 20}, {kRight, 30}}) {
    Physics::SetGravity(pull * 10.f);
    StepSeconds(4);
    // Gravity pulls the thigh sideways until a limit stops it. With a limit of 70 its up axis ends
    // 20 degrees from the direction opposite to the pull.
    EXPECT_NEAR(Angle(thigh.transform().Up(), -pull), 90 - angle, 2);
    EXPECT_TRUE(Near(PositionOf(thigh), {0, 1, 0}, 0.01f));
  }
  // Time scale and fixed step shrink together, so a frame still holds about as many steps as
  // before. A joint that corrected an error of 1 millimetre within one such step would need 5000
  // metres a second.
  Time::SetScale(1e-5f);
  Time::SetFixedDelta(2e-7f);
  Physics::SetGravity(kLeft * 10.f);
  Step(200);
  EXPECT_LT(Length(thigh.velocity), 0.1f);
}

TEST_F(BodyTest, ARagdollThrownFromAnUnlawfulPoseHoldsTogetherAndComesToRest) {
  const auto fall = [this](float heading) {
    Restart();
    AddTerrain(40, [](float x, float) { return x / 10; });
    Rigidbody& hips = AddLimb(nullptr, {0, 1, 0}, {0, 1.2f, 0}, 0.13f, 8);
    Rigidbody& spine = AddLimb(&hips, {0, 1.2f, 0}, {0, 1.55f, 0}, 0.15f, 16, {-20, 20, 10});
    AddLimb(&spine, {0, 1.6f, 0}, {0, 1.85f, 0}, 0.1f, 8, {-40, 25, 25});
    for (const float x : {-1, 1}) {
      Rigidbody& thigh = AddLimb(&hips, {x * 0.1f, 1, 0}, {x * 0.1f, 0.55f, 0}, 0.135f, 8, {-20, 70, 30});
      AddLimb(&thigh, {x * 0.1f, 0.55f, 0}, {x * 0.1f, 0.1f, 0}, 0.11f, 4, {-80, 0, 0});
      Rigidbody& arm = AddLimb(&spine, {x * 0.2f, 1.5f, 0}, {x * 0.5f, 1.5f, 0}, 0.07f, 6, {-70, 10, 50});
      AddLimb(&arm, {x * 0.5f, 1.5f, 0}, {x * 0.8f, 1.5f, 0}, 0.07f, 6, {-90, 0, 0});
      // Turns the arm 80 degrees about z where its swing limit is 50, so the joint starts out
      // violated and has to recover without flinging the limbs apart.
      arm.transform().SetLocalEulerAngles({30, 0, x * -80});
    }
    const auto bodies = hips.gameObject().GetComponentsInChildren<Rigidbody>();
    std::vector<Vector3> anchors;
    for (const Handle<Rigidbody> body : bodies) {
      body->AddForce(Euler(0, heading, 0) * kForward * 4.f, ForceMode::VelocityChange);
      anchors.push_back(body->transform().LocalPosition());
    }
    StepSeconds(3.5f);
    for (int frame = 0; frame < 30; ++frame) {
      Step();
      EXPECT_LT(Length(hips.velocity), 0.1f) << heading;
    }
    // Starts at 1 because the first body is the hips, which have no parent and are free to travel.
    for (size_t i = 1; i < bodies.size(); ++i) {
      EXPECT_TRUE(Near(bodies[i]->transform().LocalPosition(), anchors[i], 0.03f)) << heading;
    }
    // The ground rises by x / 10, so this is the height of the hips above it: lying down, neither
    // sunk in nor still upright.
    EXPECT_NEAR(PositionOf(hips).y - PositionOf(hips).x / 10, 0.2f, 0.15f) << heading;
    return PositionOf(hips);
  };
  for (const float heading : {90, 180, 250}) fall(heading);
  EXPECT_EQ(fall(0), fall(0)) << "runs repeat exactly";
}

}  // namespace
}  // namespace quorvel
