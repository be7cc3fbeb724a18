/*
 * Steers CharacterLocomotion by direct calls, without player input, and checks the speeds, places
 * and events that follow. The hero starts at the origin on a floor whose top is at y = 0, and its
 * full running speed is 4 unless a test changes it. Turning, jumping, dashing, scripted movement,
 * slopes and contacts come first. The seeking tests then run twice, with the navigation mesh round
 * a wall and without the mesh on open floor.
 */
#include "characters/character_test.h"
#include "engine/animation/animation_curve.h"

namespace quorvel {
namespace {

using LocomotionTest = CharacterTest;

TEST_F(LocomotionTest, TurnsRoundAtHalfSpeedUnlessItFacesSomethingElse) {
  Stand("Character");
  EXPECT_EQ(Hero().GetCharacterMotion(), Character::Motion::Idle);
  // The length of 3 must not count: the speeds below are 2 and 4, not three times as much.
  Legs().SetDirectionalDirection(kBack * 3.f);
  Step();
  EXPECT_TRUE(Near(Velocity(), kBack * 2.f, 0.01f));
  StepSeconds(0.5f);
  // forwardSpeed is in the character's own space. Once it has turned round, running towards -z
  // reads as 4 forward.
  EXPECT_TRUE(Near(Hero().characterState.forwardSpeed, kForward * 4.f, 0.01f));
  EXPECT_EQ(Hero().GetCharacterMotion(), Character::Motion::Running);

  Legs().overrideFaceDirection = CharacterLocomotion::OVERRIDE_FACE_DIRECTION::CameraDirection;
  StepSeconds(0.5f);
  // The camera looks along z, so the character faces forward and runs backwards, now at full speed
  // and not at the half speed of a turn.
  EXPECT_TRUE(Near(Facing(), kForward));
  EXPECT_TRUE(Near(Velocity(), kBack * 4.f, 0.01f));
  // The camera is pitched down by 45 degrees, which gives the aim a y of about -0.707.
  EXPECT_LT(Legs().GetAimDirection().y, -0.7f);

  Legs().SetAnimatorConstraint(CharacterLocomotion::ANIM_CONSTRAINT::KEEP_POSITION);
  Step();
  // The direction set earlier still stands, so it is the constraint that brings the speed to zero.
  EXPECT_TRUE(Near(Velocity(), kZero, 0.01f));
}

// The target is straight above the hero, so nothing is left of the direction once it is flattened.
// The rotation of 90 degrees has to stay as it is.
TEST_F(LocomotionTest, LookingAlongNothingKeepsTheRotation) {
  Stand("Character", R"("characterLocomotion": {"faceDirection": "Target", "faceDirectionTarget": [0, 9, 0]})");
  Hero().transform().SetEulerAngles({0, 90, 0});
  Step(10);
  EXPECT_TRUE(Near(Facing(), kRight));
}

TEST_F(LocomotionTest, JumpsChainWithinTheirLimits) {
  Stand("Character", R"("characterLocomotion": {"jumpTimes": 2})");
  std::vector<int> chains;
  std::vector<float> landings;
  Hero().onJump.Listen([&](int chain) { chains.push_back(chain); });
  Hero().onLand.Listen([&](float speed) { landings.push_back(speed); });

  // Jump() returns the number of the jump, counted from 1, or -1 when it refuses. The event counts
  // the same jumps from 0, hence {0, 1} below.
  EXPECT_EQ(Legs().Jump(), 1);
  StepSeconds(0.4f);
  EXPECT_EQ(Legs().Jump(), -1) << "too soon";
  StepSeconds(0.2f);
  // The second jump is refused 0.4 s after the first and granted after 0.6 s, so the least wait
  // lies between them.
  EXPECT_EQ(Legs().Jump(), 2);
  StepSeconds(0.6f);
  EXPECT_EQ(Legs().Jump(), -1) << "none left";
  EXPECT_NEAR(Hero().transform().Position().y, 3.8f, 0.15f);
  ASSERT_TRUE(StepUntil([] { return Hero().IsGrounded(); }));
  EXPECT_EQ(chains, (std::vector{0, 1}));
  ASSERT_EQ(landings.size(), 1u);
  EXPECT_NEAR(landings[0], -8.7f, 0.3f);

  // Just off a ledge it may still jump, and a short drop is no landing.
  Legs().jumpTimes = 0;
  Legs().Teleport({0, 2.5f, 0});
  StepSeconds(0.2f);
  EXPECT_FALSE(Hero().IsGrounded());
  // The negative force sends it down instead of up, which keeps the drop short.
  EXPECT_EQ(Legs().Jump(-30), 1);
  Step(10);
  EXPECT_EQ(landings.size(), 1u);
}

TEST_F(LocomotionTest, ADashEndsAndStaysFinite) {
  Stand("Character");
  ASSERT_TRUE(Hero().Dash(kRight, 10, 0.05f, 10));
  Step();
  EXPECT_NEAR(Velocity().x, 92.5f, 0.1f);
  // The dash is still on in its second frame and over in the third, although the steering changes
  // twice meanwhile. Neither change may cut it short or keep it going.
  Legs().SetDirectionalDirection(kForward);
  Step();
  EXPECT_EQ(Hero().characterState.isDashing, 1);
  Legs().SetTankDirection(kZero, 0);
  Step();
  EXPECT_EQ(Hero().characterState.isDashing, 0);

  // Begun in a frame of no length, by a character that cannot run.
  Legs().Teleport(kZero);
  Legs().runSpeed = 0;
  Time::SetScale(0);
  Step();
  Hero().Dash(kRight, 5, 0, 10);
  Step();
  Time::SetScale(1);
  StepSeconds(1);
  // With a duration of 0 the dash covers its second argument, 5, in all. A speed divided by the
  // frame's zero length would make the position infinite or NaN, and this check fails on both.
  EXPECT_NEAR(Spot().x, 5, 0.05f);
  EXPECT_EQ(Hero().characterState.isDashing, 0);

  Legs().isBusy = true;
  EXPECT_FALSE(Hero().Dash(kRight, 5, 0, 10));
}

TEST_F(LocomotionTest, RootMovementFollowsItsCurvesInTheCharactersSpace) {
  Stand("Character");
  Hero().transform().SetEulerAngles({0, 90, 0});
  // Both curves are scaled by the 2. The first ends at 1 and gives 2 forward, the second ends at
  // 0.5 and gives 1 to the right. Turned by 90 degrees, forward is +x and right is -z, hence {2,
  // 0, -1}.
  Hero().RootMovement(2, 0.5f, 1, AnimationCurve::EaseInOut(0, 0, 1, 1), AnimationCurve::EaseInOut(0, 0, 1, 0.5f), {});
  StepSeconds(1);
  EXPECT_TRUE(Near(Spot(), {2, 0, -1}, 0.02f));
}

TEST_F(LocomotionTest, PushesCratesAndSlidesOffSteepGround) {
  Stand("Character");
  Rigidbody& crate = AddCrate({0, 0.5f, 2});
  Legs().SetDirectionalDirection(kForward);
  StepSeconds(1.5f);
  EXPECT_GT(crate.transform().Position().z, 3);

  // Tilted by 50 degrees, the box has its surface at a height of about 18.7 where x = -5, so the
  // teleport to 19 drops the character just above it. With its direction at zero, the slope alone
  // brings it down.
  AddBox({-20, 0, 0}, {60, 1, 10}, {0, 0, 50});
  Legs().SetDirectionalDirection(kZero);
  Legs().Teleport({-5, 19, 0});
  EXPECT_TRUE(StepUntil([] { return Hero().characterState.isSliding == 1; }));
  EXPECT_TRUE(StepUntil([] { return Hero().transform().Position().y < 0.5f; }));
}

TEST_F(LocomotionTest, AContactPushesWhatIsNotUnderfootAndTellsTheGround) {
  // At 4 degrees from up the crate counts as ground and is not pushed; at 5.5 it is. A normal of
  // 90 is a wall, pushed but not taken as ground, and 100 is an overhang that does neither. A push
  // force of 0 switches off the tracking of the ground as well.
  const struct {
    float fromUp, pushForce;
    bool tracked, pushed;
  } cases[] = {{4, 1, true, false},  {5.5f, 1, true, true},  {60, 1, true, true},
               {90, 1, false, true}, {100, 1, false, false}, {60, 0, false, false}};
  for (const auto& [fromUp, pushForce, tracked, pushed] : cases) {
    SCOPED_TRACE(testing::Message() << fromUp << " degrees from up, push force " << pushForce);
    Stand("Character", fmt::format(R"("characterLocomotion": {{"pushForce": {}}})", pushForce));
    Rigidbody& crate = AddCrate({0, 0.5f, 5});
    crate.useGravity = false;
    Legs().SetDirectionalDirection(kForward);
    Step(3);
    const Vector3 ground = Legs().terrainNormal;
    const Vector3 normal = Euler(-fromUp, 0, 0) * kUp;
    // The hit is handed over directly. The crate is 5 away and has no gravity, so any speed it
    // shows comes from this one contact.
    Hero().OnControllerColliderHit({*crate.GetComponent<Collider>(), crate.transform().Position(), normal});
    EXPECT_EQ(Near(Legs().terrainNormal, normal), tracked);
    EXPECT_TRUE(tracked || Legs().terrainNormal == ground);
    Legs().SetDirectionalDirection(kZero);
    Step();
    EXPECT_EQ(Length(crate.velocity) > 0.1f, pushed);
  }
}

/// The parameter says whether the character uses the navigation mesh.
class SeekingTest : public CharacterTest, public testing::WithParamInterface<bool> {
protected:
  SeekingTest() {
    Stand("Character",
          fmt::format(R"("characterLocomotion": {{"runSpeed": 9, "canUseNavigationMesh": {}}})", GetParam()));
    // The wall spans x from -3 to 3 across the straight way to z = 8, so the mesh has to lead
    // round it. Without the mesh the character walks straight, and no wall is put up.
    if (GetParam()) AddBox({0, 1, 4}, {6, 2, 1});
  }
};
INSTANTIATE_TEST_SUITE_P(, SeekingTest, testing::Bool());

TEST_P(SeekingTest, ArrivesOnceAndCanBeSentOnFromThere) {
  int replaced = 0, arrived = 0;
  // Replaced at once by the next target, so its callback must never run.
  Legs().SetTarget({5, 0, 0}, {}, 0, [&] { ++replaced; });
  Legs().SetTarget({0, 0, 8}, LookRotation(kLeft), 0, [&] {
    ++arrived;
    EXPECT_TRUE(Near(Spot(), {0, 0, 8}, 0.1f));
    EXPECT_TRUE(Near(Facing(), kLeft));
    // Set from inside the arrival callback. The new target has to survive the end of the old one,
    // which the second arrival proves.
    Legs().SetTarget({3, 0, 8}, {}, 0, [&] { ++arrived; });
  });
  StepSeconds(5);
  EXPECT_EQ(replaced, 0);
  EXPECT_EQ(arrived, 2);
  EXPECT_TRUE(Near(Spot(), {3, 0, 8}, 0.1f));
  EXPECT_EQ(Hero().GetCharacterMotion(), Character::Motion::Idle);
}

TEST_P(SeekingTest, ADisabledCharacterWaitsAndThenGoesOn) {
  Legs().SetTarget({0, 0, 12});
  Step(15);
  Hero().SetEnabled(false);
  const Vector3 halted = Spot();
  // The target is kept while the character is disabled: it stands still now and goes on to z = 12
  // later, without a new call.
  Step(60);
  EXPECT_TRUE(Near(Spot(), halted));
  Hero().SetEnabled(true);
  StepSeconds(4);
  EXPECT_TRUE(Near(Spot(), {0, 0, 12}, 0.1f));
}

TEST_P(SeekingTest, FollowsFromBeyondTheOuterRingToTheInnerOne) {
  Transform& leader = GameObject::Create("Leader").transform();
  leader.SetPosition({4, 0, 0});
  Legs().SetDirectionalDirection(kRight);
  Step();
  Legs().FollowTarget(leader, 3, 5);
  Step(30);
  // The leader is 4 away, between the inner ring of 3 and the outer one of 5. That is too near to
  // set off, and following also ends the run to the right begun before.
  EXPECT_TRUE(Near(Spot(), kZero, 0.1f));
  EXPECT_EQ(Hero().GetCharacterMotion(), Character::Motion::Idle);

  leader.SetPosition({0, 0, 14});
  Step(30);
  EXPECT_EQ(Hero().GetCharacterMotion(), Character::Motion::Running);
  StepSeconds(4);
  const float gap = Distance(Spot(), leader.Position());
  // At 14 the leader is beyond the outer ring. The character then runs on past 5 and stops inside
  // 3, so it does not start and stop at a single border.
  EXPECT_TRUE(gap > 1 && gap <= 3) << gap;

  leader.SetPosition({30, 0, 14});
  Step(30);
  // The leader vanishes in mid-run. The character must stop where it is, well short of x = 30.
  Destroy(leader.gameObject());
  Step(60);
  EXPECT_EQ(Hero().GetCharacterMotion(), Character::Motion::Idle);
  EXPECT_LT(Spot().x, 8);
}

}  // namespace
}  // namespace quorvel
