/*
 * Takes the Npc through its ragdoll, from the switch to limp, through lying on the floor, to
 * standing again. GetState() shows the way: Ragdoll while limp, Recover while it gets up, and
 * Normal at the end. The locomotion is busy while the body is limp and free again once it stands.
 * The tests also switch in the middle of these states, and hide, move or destroy the character
 * while it is limp.
 */
#include "characters/humanoid_test.h"
#include "characters/rig/character_ragdoll.h"
#include "engine/physics/rigidbody.h"

namespace quorvel {
namespace {

using RagdollTest = HumanoidTest;
using enum HumanBodyBones;

TEST_F(RagdollTest, EachBodyHasItsShareOfTheMassAndItsOwnPartOfTheTrunk) {
  Stand();
  float total = 0;
  for (const Handle<Rigidbody> body : Find("Npc").GetComponentsInChildren<Rigidbody>()) total += body->mass;
  EXPECT_FLOAT_EQ(total, 80);
  // The spine's share is a fifth of the total of 80.
  EXPECT_FLOAT_EQ(Bone(Spine).GetComponent<Rigidbody>()->mass, 16);

  Npc().SetRagdoll(true);
  const auto middle = [](HumanBodyBones bone) { return Bone(bone).GetComponent<Collider>()->GetBounds().Center().y; };
  // The spine joint divides the trunk: the collider of the hips lies below it and that of the
  // spine above it.
  EXPECT_LT(middle(Hips), Bone(Spine).Position().y);
  EXPECT_GT(middle(Spine), Bone(Spine).Position().y);
}

TEST_F(RagdollTest, ItKeepsItsMomentumLiesDownAndGetsUpWithoutAJolt) {
  for (const bool faceDown : {true, false}) {
    SCOPED_TRACE(faceDown ? "face down" : "face up");
    Stand();
    // The first pass runs, and its momentum carries it more than 1 ahead and onto its face. The
    // second stands still and is thrown onto its back by the push below.
    Legs().SetDirectionalDirection(kForward * (faceDown ? 1.f : 0.f));
    StepSeconds(0.5f);
    const float start = Npc().transform().Position().z;
    // The second argument makes it get up by itself; no SetRagdoll(false) follows, and the test
    // just waits for Recover.
    Npc().SetRagdoll(true, true);
    Legs().SetDirectionalDirection(kZero);
    if (!faceDown) Bone(Spine).GetComponent<Rigidbody>()->AddForce(kBack * 6.f, ForceMode::VelocityChange);
    EXPECT_TRUE(Legs().isBusy);

    ASSERT_TRUE(StepUntil([] { return Npc().ragdoll->GetState() == CharacterRagdoll::State::Recover; }));
    EXPECT_LT(Bone(Head).Position().y, 0.4f);
    // Hips whose forward axis points down belong to a body that lies on its face.
    EXPECT_EQ(Bone(Hips).Forward().y < 0, faceDown);
    EXPECT_EQ(Npc().transform().Position().z > start + 1, faceDown);
    EXPECT_GT(Npc().transform().Forward().z, 0.5f);

    const Vector3 spot = Npc().transform().Position();
    for (int frame = 0; frame < 130; ++frame) {
      const Vector3 before = Bone(Head).Position();
      // Steering during the first 70 frames must have no effect while it gets up. The model is
      // still expected within 0.03 of `spot` at the end.
      Legs().SetDirectionalDirection(frame < 70 ? kRight : kZero);
      Step();
      // The limit holds from frame to frame, so a snap between the limp pose, the clip and
      // standing shows up with its frame number.
      ASSERT_LT(Distance(before, Bone(Head).Position()), 0.08f) << frame;
    }
    EXPECT_FALSE(Npc().IsRagdoll() || Legs().isBusy);
    EXPECT_TRUE(Near(Model().transform().Position(), spot, 0.03f));
    EXPECT_GT(Bone(Head).Position().y, 1.4f);
  }
}

TEST_F(RagdollTest, EverySwitchIsTakenWhateverTheStateItComesIn) {
  using enum CharacterRagdoll::State;
  const auto state = [] { return Npc().ragdoll->GetState(); };
  const auto limp = [] { return !Bone(Hips).GetComponent<Rigidbody>()->isKinematic; };

  // Limp again while getting up.
  Stand();
  Npc().SetRagdoll(true);
  StepSeconds(1);
  Npc().SetRagdoll(false);
  StepSeconds(0.3f);
  ASSERT_EQ(state(), Recover);
  Npc().SetRagdoll(true);
  // The state changes within the call, without a step.
  EXPECT_EQ(state(), Ragdoll);
  EXPECT_TRUE(limp() && Legs().isBusy);

  // A second switch while limp takes its own way of getting up.
  ASSERT_FALSE(StepUntil([&] { return state() != Ragdoll; }, 180));
  // The first switch did not ask to get up, and the body stayed limp for 180 frames. This one has
  // to be heard although the state is already Ragdoll.
  Npc().SetRagdoll(true, true);
  EXPECT_TRUE(StepUntil([&] { return state() == Normal; }));
  StepSeconds(3);  // The get-up clip plays on.
  EXPECT_GT(Bone(Head).Position().y, 1.4f);

  // Getting up from standing plays the get-up and ends standing where it was, facing as it was.
  Stand();
  const Vector3 spot = Npc().transform().Position();
  const Vector3 facing = Npc().transform().Forward();
  Npc().SetRagdoll(false);
  EXPECT_EQ(state(), Recover);
  EXPECT_FALSE(limp());
  StepSeconds(1);
  EXPECT_EQ(state(), Normal);
  EXPECT_FALSE(Legs().isBusy);
  EXPECT_TRUE(Near(Npc().transform().Position(), spot, 0.05f));
  EXPECT_TRUE(Near(Npc().transform().Forward(), facing, 0.01f));
  StepSeconds(3);
  EXPECT_GT(Bone(Head).Position().y, 1.4f);
}

TEST_F(RagdollTest, ALimpBodyGoesWithItsCharacterAndComesBackStanding) {
  Stand();
  // The handle goes empty when the object is destroyed, which the last check uses. Until then it
  // reaches the model directly, even while the body is limp.
  const Handle<GameObject> model = Model().gameObject();
  Npc().SetRagdoll(true);
  StepSeconds(6);
  EXPECT_TRUE(Npc().IsRagdoll());
  Find("Npc").SetActive(false);
  EXPECT_FALSE(model->ActiveInHierarchy());

  // Moved while inactive. Switching it on again ends the ragdoll and has to bring the bones to the
  // new place, with the head at about 1.55 over x = 20.
  Npc().transform().SetPosition({20, 0, 0});
  Find("Npc").SetActive(true);
  Step(3);
  EXPECT_FALSE(Npc().IsRagdoll() || Legs().isBusy);
  EXPECT_TRUE(Near(Bone(Head).Position(), {20, 1.55f, 0}, 0.2f));

  Npc().SetRagdoll(true);
  Destroy(Find("Npc"));
  Step(2);
  EXPECT_FALSE(model);
}

}  // namespace
}  // namespace quorvel
