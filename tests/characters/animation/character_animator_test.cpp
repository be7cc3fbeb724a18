/*
 * Drives a character through its locomotion, dashes, landings and clips, and checks what arrives
 * at the model: animator parameters, foot positions, step events and constraints. Stand sets the
 * character up, the test changes something on it, and steps carry the change to the model. Landing
 * is the exception, as its parameters are read straight after onLand is raised.
 */
#include "characters/humanoid_test.h"

namespace quorvel {
namespace {

using CharacterAnimatorTest = HumanoidTest;
using enum HumanBodyBones;

TEST_F(CharacterAnimatorTest, MovementReachesTheParametersAndSettlesToZero) {
  Stand();
  Legs().SetDirectionalDirection(kRight);
  StepSeconds(1);
  EXPECT_NEAR(Model().GetFloat("MoveForward"), 1, 0.01f);
  EXPECT_NEAR(Model().GetFloat("Movement"), 1, 0.01f);

  Wrapper().SetRotationYaw(90);
  StepSeconds(5);
  // The character has turned to face its way, +x, and the extra yaw of 90 makes the model face -z.
  // Travel along +x is then to the model's left, hence -1.
  EXPECT_NEAR(Model().GetFloat("MoveSides"), -1, 0.01f);
  EXPECT_NEAR(Model().transform().LocalEulerAngles().y, 90, 1);

  Npc().SetEnabled(false);
  StepSeconds(1);
  EXPECT_EQ(Model().GetFloat("MoveSides"), 0);
  EXPECT_EQ(Model().GetFloat("Movement"), 0);
}

TEST_F(CharacterAnimatorTest, ARunSpeedOfZeroLeavesThePoseFinite) {
  Stand();
  // Dividing by a run speed of 0 would give infinity or NaN, which could spread from a parameter
  // into the bones.
  Legs().runSpeed = 0;
  Npc().Dash(kForward, 3, 0.2f, 10);
  StepSeconds(0.1f);
  EXPECT_EQ(Model().GetFloat("MoveForward"), 0);
  EXPECT_GT(Model().GetFloat("IsDashing"), 0.9f);
  EXPECT_TRUE(IsFinite(Bone(LeftFoot).Position()));
}

TEST_F(CharacterAnimatorTest, APlantedFootHoldsStillAtAnySpeedAndStepsAreRaised) {
  const struct {
    const char* state;
    float runSpeed, wish, scale;
  } cases[] = {{"Humanoid", 4, 1, 1}, {"Humanoid", 4, 0.5f, 1}, {"Humanoid", 4, 0.25f, 1}, {"Humanoid", 6, 1, 1},
               {"Shambler", 2, 1, 1}, {"Runner", 4, 1, 0.85f},  {"Brute", 2, 0.5f, 1.3f}};
  for (const auto& [state, runSpeed, wish, scale] : cases) {
    SCOPED_TRACE(fmt::format("{} at {} of {}", state, wish, runSpeed));
    Stand(fmt::format(R"("scale": [{1}, {1}, {1}],
        "components": [{{"$type": "CharacterAnimator", "defaultState": "Characters/States/{0}"}}])",
                      state, scale));
    int steps = 0;
    const ListenerId counting = Npc().onStep.Listen([&] { ++steps; });
    Legs().runSpeed = runSpeed;
    Legs().SetDirectionalDirection(kForward * wish);
    StepSeconds(1);

    // Every gait has the toe down for more than a sixth of the time.
    const auto toe = [] { return Bone(LeftFoot).TransformPoint({0, -0.1f, 0.18f}).z; };
    std::vector<float> speeds;
    for (int frame = 0; frame < 120; ++frame) {
      const float before = toe();
      Step();
      speeds.push_back(std::abs(toe() - before) / kFrame);
    }
    std::sort(speeds.begin(), speeds.end());
    // Index 20 is the 21st slowest of 120 frames, 17.5% and so just over a sixth. At run speed 4
    // and wish 0.5 those frames must stay below 0.2. The steps below also include those of the
    // second spent getting up to speed.
    EXPECT_LT(speeds[20], 0.1f * runSpeed * wish);
    EXPECT_GE(steps, 4);
    // The listener holds a reference to steps, which ends with this pass of the loop.
    Npc().onStep.Forget(counting);
  }
}

TEST_F(CharacterAnimatorTest, AFaintClipRaisesNoSteps) {
  Stand();
  int steps = 0;
  Npc().onStep.Listen([&] { ++steps; });
  Wrapper().SetState(Clip("Run"), {}, 0.39f, 0, 1, 0);
  StepSeconds(1);
  EXPECT_EQ(steps, 0);
  // The weight from which a clip's steps count lies between 0.39 and 0.41.
  Wrapper().ChangeStateWeight(0, 0.41f);
  StepSeconds(1);
  EXPECT_GT(steps, 0);
}

TEST_F(CharacterAnimatorTest, AClipCanHoldTheCharacterInPlace) {
  WriteFile("Hold.json", R"({"$type": "AnimationClip", "length": 1,
                             "events": [{"time": 0, "call": "Event_KeepPosition", "argument": 0.5}]})");
  Stand();
  Wrapper().PlayGesture(Resources::Load<AnimationClip>("Hold"), 1, {}, 0, 0);
  StepSeconds(0.4f);
  EXPECT_EQ(Legs().animatorConstraint, CharacterLocomotion::ANIM_CONSTRAINT::KEEP_POSITION);
  // The event's argument holds the character for 0.5 s. By 0.6 s it is free although the 1 s clip
  // is still playing.
  StepSeconds(0.2f);
  EXPECT_EQ(Legs().animatorConstraint, CharacterLocomotion::ANIM_CONSTRAINT::NONE);
}

TEST_F(CharacterAnimatorTest, LandingSetsItsForceAndLeavesNoTriggerBehind) {
  Stand();
  for (const auto& [speed, force] : {std::pair(-20.f, 1.f), std::pair(-5.f, 0.5f)}) {
    Npc().onLand.Raise(speed);
    EXPECT_EQ(Model().GetFloat("LandForce"), force);
  }
  Step();
  EXPECT_FALSE(Model().GetBool("Land"));

  Wrapper().useProceduralLanding = false;
  Npc().onLand.Raise(-20);
  // The landing at -5 left at most 0.5 here; had this one been handled like the first, it would
  // read 1.
  EXPECT_LE(Model().GetFloat("LandForce"), 0.5f);
  EXPECT_FALSE(Model().GetBool("Land"));
}

TEST_F(CharacterAnimatorTest, WithoutDefaultStateOrRagdollOnlyTheLandingTriggerReachesTheModel) {
  Stand(R"("children": [{"id": "model", "template": "Models/Characters/Guard",
                         "components": [{"$type": "Animator", "controller": "Characters/Controllers/Humanoid"}]}],
           "components": [{"$type": "CharacterAnimator", "animator": "#model", "defaultState": null,
                           "autoInitializeRagdoll": false}])");
  Npc().SetRagdoll(true);
  EXPECT_TRUE(Npc().Dash(kForward, 1, 0.5f, 10));
  Npc().onLand.Raise(-10);
  // Read before any step, while the trigger is still set.
  EXPECT_TRUE(Model().GetBool("Land"));
  Step(2);
  EXPECT_FALSE(Npc().IsRagdoll());
  EXPECT_EQ(Model().GetFloat("IsDashing") + Model().GetFloat("LandForce"), 0);
}

TEST_F(CharacterAnimatorTest, WhatIsMissingIsAnError) {
  LoadScene(R"({"components": [{"$type": "Character"},
                               {"$type": "CharacterAnimator", "model": "Models/Characters/Guard"}]})");
  // This problem is expected straight after loading, whereas the two below are looked for after a
  // step.
  ExpectProblem("No Runtime Controller found in Character Animation");
  LoadScene(R"({"components": [{"$type": "CharacterAnimator"}]})");
  Step();
  ExpectProblem("No CharacterNavigatorController found on gameObject");
  LoadScene(R"({"components": [{"$type": "Character"}, {"$type": "CharacterAnimator"}]})");
  Step();
  ExpectProblem("No Animator attached to CharacterNavigationAnimator");
}

}  // namespace
}  // namespace quorvel
