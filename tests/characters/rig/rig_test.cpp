/*
 * Checks what is laid over the Npc's animation: foot placement, head tracking, reaching hands,
 * attachments, a change of model, and a hotspot that uses the head tracker. Bones are read after
 * stepping and compared with the clip's own pose or with objects in the scene. The foot tests
 * first measure the ankle with foot placement off, and that height is the reference for the rest
 * of the test.
 */
#include "characters/humanoid_test.h"
#include "characters/rig/character_attachments.h"
#include "characters/rig/character_hand_ik.h"
#include "characters/rig/character_head_track.h"
#include "engine/ui/pointer_events.h"
#include "engine/window/cursor.h"

namespace quorvel {
namespace {

using RigTest = HumanoidTest;
using enum HumanBodyBones;

TEST_F(RigTest, FeetStayWhereTheClipHasThemOnLevelGroundAndFollowASlope) {
  Stand(R"("components": [{"$type": "CharacterAnimator", "useFootIK": false}])");
  const float ankle = Bone(LeftFoot).Position().y;
  Wrapper().useFootIK = true;
  StepSeconds(1);
  // On level ground the placement has to leave the clip's ankle height alone.
  EXPECT_NEAR(Bone(LeftFoot).Position().y, ankle, 0.005f);

  Find("Floor").transform().SetEulerAngles({0, 0, 20});
  Legs().Teleport({0, 0.5f, 0});
  StepSeconds(2);
  for (const HumanBodyBones foot : {LeftFoot, RightFoot}) {
    const Transform& floor = Find("Floor").transform();
    // In the floor's own space its top is at 0.5, half its thickness, so the rest is the height of
    // the ankle measured at right angles to the slope.
    EXPECT_NEAR(floor.InverseTransformPoint(Bone(foot).Position()).y - 0.5f, ankle, 0.015f);
    EXPECT_LT(Angle(Bone(foot).Up(), floor.Up()), 2);
  }
}

TEST_F(RigTest, TheModelSinksToTheLowerFootOverAStepAsFarAsItsCapsuleAllowsAndRisesAgain) {
  Stand(R"("components": [{"$type": "CharacterAnimator", "useFootIK": false}])");
  const float ankle = Bone(LeftFoot).Position().y;
  // One foot on the step, the other over the floor; beyond 7.5 % of its height the lower foot is left hanging.
  for (const float step : {0.05f, 0.15f, 0.3f}) {
    SCOPED_TRACE(step);
    // The limit is 0.075 x 1.8 = 0.135. A step of 0.05 is sunk in full, while 0.15 and 0.3 both
    // stop at 0.135.
    const float sunk = std::min(step, 0.075f * 1.8f);
    const auto standOnTheStep = [this, step] {
      // The box reaches from x = -2 to 0 with its top at `step`. The Npc stands at x = -0.05, so
      // its feet come down on either side of the edge.
      Stand(
          fmt::format(R"("position": [-0.05, {}, 0])", step + 0.1f),
          fmt::format(R"({{"position": [-1, {}, 0], "components": [{{"$type": "BoxCollider", "size": [2, {}, 2]}}]}})",
                      step / 2, step));
    };
    standOnTheStep();
    EXPECT_NEAR(Model().transform().LocalPosition().y, -sunk, 0.005f);
    for (const HumanBodyBones foot : {LeftFoot, RightFoot}) {
      const bool onStep = Bone(foot).Position().x < 0;
      const float above = Bone(foot).Position().y - (onStep ? step : 0);
      // At a step of 0.3 the foot beyond the edge hangs 0.3 - 0.135 = 0.165 higher than its ankle
      // would be on the floor.
      EXPECT_NEAR(above, onStep ? ankle : ankle + step - sunk, 0.01f) << "on the step: " << onStep;
    }

    // Straight back to rest in a jump, and on level ground.
    Legs().Teleport({-1, step + 3, 0});
    StepSeconds(0.25f);
    EXPECT_FALSE(Npc().IsGrounded());
    EXPECT_NEAR(Model().transform().LocalPosition().y, 0, 0.01f);
    standOnTheStep();
    // From the sunken stance onto bare floor, where the offset has to go back to zero.
    Legs().Teleport({5, 0, 0});
    StepSeconds(1);
    EXPECT_NEAR(Model().transform().LocalPosition().y, 0, 0.005f);
  }
}

TEST_F(RigTest, TheHeadLooksAnotherInTheFaceAndAheadOnceThatIsGone) {
  Stand("", R"({"name": "Other", "template": "Characters/Npc", "position": [1, 0, 1]})");
  Npc().GetHeadTracker()->Track(Find("Other").transform(), 0.1f);
  StepSeconds(1);
  EXPECT_GT(Bone(Head).Forward().x, 0.4f);
  // Both heads are at the same height, so a level look means that it aims at the other's face and
  // not at the feet, where the tracked transform has its origin.
  EXPECT_NEAR(Bone(Head).Forward().y, 0, 0.1f);

  Destroy(Find("Other"));
  StepSeconds(1);
  EXPECT_LT(Angle(Bone(Head).Forward(), kForward), 8);

  // The head tracks itself, so the direction to its target has no length. Normalizing that must
  // not put NaN into the bone.
  Npc().GetHeadTracker()->Track(Bone(Head), 0);
  Step(5);
  EXPECT_TRUE(IsFinite(Bone(Head).Forward()));
}

TEST_F(RigTest, TheNearestHandReachesAndLetsGo) {
  // The lever is on the left at x = -0.3, so the left hand is the nearest and the right one has to
  // stay down, below 1.1.
  Stand("", R"({"name": "Lever", "position": [-0.3, 1.3, 0.35]})");
  const Transform& lever = Find("Lever").transform();
  const Handle<CharacterHandIK> hands = Wrapper().GetCharacterHandIK();
  // A duration of 0 has to take the hand there and back at once, without dividing by it.
  for (const float duration : {0.5f, 0.f}) {
    hands->Reach(CharacterHandIK::Limb::NearestHand, Find("Lever").transform(), duration);
    StepSeconds(duration + 0.05f);
    EXPECT_TRUE(Near(Bone(LeftHand).Position(), lever.Position(), 0.01f));
    EXPECT_LT(Bone(RightHand).Position().y, 1.1f);
    // Letting go by NearestHand has to free the hand that Reach() chose.
    hands->LetGo(CharacterHandIK::Limb::NearestHand, duration);
    StepSeconds(duration + 0.05f);
    EXPECT_LT(Bone(LeftHand).Position().y, 1.1f);
  }
}

TEST_F(RigTest, AttachmentsAreCopiedOrMovedAndLeaveByBoneOrByObject) {
  Stand("", R"({"name": "Apple"})");
  CharacterAttachments& table = *Wrapper().GetCharacterAttachments();
  std::vector<bool> destroyed;
  table.onDetach.Listen([&](const CharacterAttachments::EventData& data) { destroyed.push_back(data.isDestroy); });

  // The sword is a loaded resource and is copied at each Attach(), so two calls give two objects.
  // The apple is already in the scene and is moved itself, which is why the same handle comes
  // back.
  const Handle<GameObject> sword = Resources::Load<GameObject>("Models/Items/Sword"), apple = Find("Apple");
  const Handle<GameObject> first = table.Attach(RightHand, sword, kUp, kIdentity);
  const Handle<GameObject> second = table.Attach(RightHand, sword, kUp, kIdentity);
  EXPECT_NE(first, second);
  EXPECT_TRUE(Near(first->transform().Position(), Bone(RightHand).TransformPoint(kUp)));
  EXPECT_EQ(table.Attach(Head, apple, kOne, kIdentity, Space::World), apple);

  EXPECT_TRUE(table.Detach(apple));
  EXPECT_FALSE(table.Detach(apple));
  EXPECT_FALSE(apple->transform().Parent());
  // The apple was attached at kOne in world space, and letting it go keeps it at that place.
  EXPECT_TRUE(Near(apple->transform().Position(), kOne));

  // Destroyed from outside and not through the table, so no event tells of it. Remove() must cope
  // with the dead entry and still destroy the second sword. The events are then the apple, let go,
  // and that sword, destroyed.
  Destroy(first);
  Step();
  table.Remove(RightHand);
  Step();
  EXPECT_FALSE(second);
  EXPECT_TRUE(table.attachments.empty());
  EXPECT_EQ(destroyed, (std::vector{false, true}));
}

TEST_F(RigTest, ANewModelTakesOverAttachmentsAnimationAndRagdoll) {
  Stand("", R"({"name": "Apple", "id": "apple"}, {"name": "List", "components": [{"$type": "Actions", "actionsList": [
      {"$type": "ActionCharacterAttachment", "character": "#npc", "instance": "Models/Items/Sword", "position": [0.1, 0, 0]},
      {"$type": "ActionCharacterAttachment", "character": "#npc", "instance": "#apple", "bone": "Head"},
      {"$type": "ActionCharacterRagdoll", "character": "#npc"},
      {"$type": "ActionCharacterModel", "character": "#npc", "prefabModel": "Models/Characters/Guard"}]}]})");
  // The list changes the model in the same run that makes it limp, so the change has to deal with
  // a ragdoll under way.
  const Handle<Animator> old = Model();
  Find<Actions>("List").Execute(Find("List"));
  StepSeconds(0.5f);
  EXPECT_FALSE(old);
  EXPECT_EQ(Model().gameObject().Path(), "Npc/Guard");
  // The sword keeps its offset from the hand, now on the bone of the new skeleton.
  EXPECT_TRUE(Near(Bone(RightHand).Child(0).LocalPosition(), {0.1f, 0, 0}));
  EXPECT_EQ(Find("Apple").transform().Parent(), &Bone(Head));
  // A lowered hand shows that the new model is being animated and does not stand in its bind pose.
  EXPECT_LT(Bone(RightHand).Position().y, 1.1f);

  // The ragdoll has to work with the new model's bones, and the head ends up near the floor.
  Npc().SetRagdoll(true);
  StepSeconds(3);
  EXPECT_LT(Bone(Head).Position().y, 0.6f);
}

TEST_F(RigTest, AHotspotAnswersOnlyThoseItWatchesAndOnlyNearby) {
  WriteFile("Sign.json", R"({"name": "Sign"})");
  Stand(R"("components": [{"$type": "HookPlayer"}])", R"(
      {"name": "Other", "template": "Characters/Npc", "position": [11, 0, 0]},
      {"name": "Coffer", "position": [10, 1, 0], "components": [
        {"$type": "Trigger", "minDistance": true, "minDistanceToPlayer": 3},
        {"$type": "Hotspot", "cursorData": {"enabled": true, "mouseOverCursor": "UI/Icons/Interact"},
         "proximityData": {"enabled": true, "prefab": "Sign", "radius": 2, "offset": [0, 1, 0]},
         "headTrackData": {"enabled": true, "characters": ["Player"]}}]})");
  const Transform& holder = *Find("Coffer").transform().Find("Quorvel.Core.HPProximity");
  // The mouse event is sent by hand, so the distance alone decides whether the hotspot answers.
  // The coffer is at x = 10: x = 9 is within both the radius of 2 and the minimum distance of 3,
  // and x = 0 is outside them.
  const auto visit = [&](float x) {
    Legs().Teleport({x, 0, 0});
    Step(5);
    Find("Coffer").Notify<IMouseListener>([](IMouseListener& listener) { listener.OnMouseOver(); });
  };
  visit(0);
  EXPECT_EQ(holder.ChildCount(), 0);
  // The other character is 1 away from the coffer but is not among the watched ones, so its head
  // stays free.
  EXPECT_FALSE(Find<Character>("Other").GetHeadTracker()->IsTracking());

  for (const bool near : {true, false, true}) {
    visit(near ? 9 : 0);
    // The prefab is made on the first approach and afterwards switched on and off, so coming back
    // does not add a second one.
    ASSERT_EQ(holder.ChildCount(), 1);
    EXPECT_EQ(holder.Child(0).gameObject().ActiveSelf(), near);
    EXPECT_EQ(Npc().GetHeadTracker()->IsTracking(), near);
    EXPECT_EQ(Cursor::HasImage(), near);
  }
  EXPECT_TRUE(Near(holder.Child(0).Position(), {10, 2, 0}));
  // The cursor's image was set by the hotspot and has to go with it, even though the mouse never
  // left.
  Destroy(Find("Coffer"));
  Step();
  EXPECT_FALSE(Cursor::HasImage());
}

}  // namespace
}  // namespace quorvel
