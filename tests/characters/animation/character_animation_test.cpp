/*
 * Plays gestures and states on a character and reads the blend back as one number. Constant curves
 * make that number a weighted mean of the clips' tags, so 2.5 means Tag2 and Tag3 at half weight
 * each. States lie in layers over the base and gestures cover them. Time runs on from check to
 * check, so each expected value depends on the seconds already stepped.
 */
#include "characters/humanoid_test.h"

namespace quorvel {
namespace {

/// Each clip holds the curve "Tag" at its own number, so the curve shows the blend. The base has it at 0.
class CharacterAnimationTest : public HumanoidTest {
protected:
  CharacterAnimationTest() {
    for (const int tag : {1, 2, 3}) {
      WriteFile(fmt::format("Tag{}.json", tag),
                fmt::format(R"({{"$type": "AnimationClip", "length": 1, "curves": {{"Tag": [[0, {}]]}}}})", tag));
    }
    WriteFile("Plain.json", R"({"$type": "CharacterState", "rtcSimple": {"states": [{"clip": "Tag1"}]}})");
    WriteFile("Framed.json", R"({"$type": "CharacterState", "enterClip": "Tag3", "exitClip": "Tag3",
        "type": "Other", "rtcOther": {"parameters": {"X": 0},
          "states": [{"name": "Mix", "x": "X", "blend": [{"at": 0, "clip": "Tag1"}, {"at": 1, "clip": "Tag2"}]}]}})");
  }

  static Handle<AnimationClip> Tagged(int tag) { return Resources::Load<AnimationClip>(fmt::format("Tag{}", tag)); }
  static Handle<CharacterState> Asset(const char* name) { return Resources::Load<CharacterState>(name); }
  static CharacterAnimation& Graph() { return Wrapper().characterAnimation; }
  float TagAfter(float seconds) {
    StepSeconds(seconds);
    return Model().GetFloat("Tag");
  }
};

TEST_F(CharacterAnimationTest, AGestureFadesInAndOutAndIsDropped) {
  Stand();
  Wrapper().CrossFadeGesture(Tagged(1), 1, {}, 0.2f, 0.4f);
  EXPECT_NEAR(TagAfter(0.1f), 0.45f, 0.06f);
  EXPECT_EQ(TagAfter(0.4f), 1);
  // The fade out fills the last 0.4 s of the 1 s clip: half done at 0.8 s, over by 1.1 s.
  EXPECT_NEAR(TagAfter(0.3f), 0.5f, 0.06f);
  EXPECT_EQ(TagAfter(0.3f), 0);
  EXPECT_EQ(Graph().GestureCount(), 0);

  Wrapper().CrossFadeGesture(Tagged(1), 1, {}, 0, 0);
  EXPECT_EQ(TagAfter(kFrame), 1);
  Wrapper().StopGesture(0);
  Wrapper().CrossFadeGesture(Tagged(1), kInfinity, {}, 0, 0);
  EXPECT_EQ(TagAfter(kFrame), 0);
}

TEST_F(CharacterAnimationTest, ACrossFadeHoldsTheEndingGestureWhereasPlayingStopsIt) {
  Stand();
  Wrapper().CrossFadeGesture(Tagged(1), 1, {}, 0, 0);
  StepSeconds(0.9f);
  Wrapper().CrossFadeGesture(Tagged(2), 1, {}, 0.5f, 0);
  // The first gesture's clip runs out 0.1 s into this fade, yet it still counts: 0.5 * 1 + 0.5 * 2
  // = 1.5. If it were dropped, the base's 0 would bring the value down to 1.
  EXPECT_NEAR(TagAfter(0.25f), 1.5f, 0.05f);
  EXPECT_EQ(TagAfter(0.3f), 2);
  EXPECT_EQ(Graph().GestureCount(), 1);

  Wrapper().PlayGesture(Tagged(3), 1, {}, 0.1f, 0);
  EXPECT_EQ(TagAfter(0.15f), 3);
  // Tag2 has run only 0.7 s of its 1 s, so a count of 1 means that PlayGesture ended it.
  EXPECT_EQ(Graph().GestureCount(), 1);
}

TEST_F(CharacterAnimationTest, HigherLayersCoverLowerOnesInWhateverOrderTheyCame) {
  Stand();
  Wrapper().SetState(Tagged(3), {}, 1, 0, 1, 2);
  Wrapper().SetState(Tagged(1), {}, 1, 0, 1, 0);
  Wrapper().SetState(Tagged(2), {}, 1, 0, 1, 1);
  EXPECT_EQ(TagAfter(2), 3);
  Wrapper().ResetState(0.5f, 2);
  EXPECT_NEAR(TagAfter(0.25f), 2.5f, 0.05f);
  EXPECT_EQ(TagAfter(0.3f), 2);
  Wrapper().ChangeStateWeight(1, 0.25f);
  // A quarter of layer 1 over layer 0: 0.25 * 2 + 0.75 * 1.
  EXPECT_FLOAT_EQ(TagAfter(kFrame), 1.25f);
  EXPECT_EQ(Graph().StateCount(), 2);

  Wrapper().ResetControllerTopology({});
  EXPECT_EQ(Graph().StateCount(), 0);
}

TEST_F(CharacterAnimationTest, AStateAssetReplacesTheOneOnItsLayerAndPlaysItsEnterAndExitClips) {
  Stand();
  Wrapper().SetState(Asset("Plain"), {}, 1, 0, 1, 0);
  // The X given here wins over the asset's 0, so the blend gives Tag2 once the 1 s enter clip is
  // over. At 0.4 s GetState still names the old asset.
  Wrapper().SetState(Asset("Framed"), {}, 1, 0.5f, 1, 0, {{"X", 1}});
  EXPECT_EQ(TagAfter(0.4f), 3);
  EXPECT_EQ(Wrapper().GetState(0), Asset("Plain"));
  EXPECT_EQ(TagAfter(1), 2);
  EXPECT_EQ(Wrapper().GetState(0), Asset("Framed"));

  Wrapper().ResetState(0.1f, 0);
  EXPECT_EQ(TagAfter(0.4f), 3);
  EXPECT_FALSE(Wrapper().GetState(0));
}

TEST_F(CharacterAnimationTest, AWaitingGestureHoldsItsListUntilItEndsOrItsCharacterGoes) {
  Stand("", R"({"name": "List", "components": [{"$type": "Actions", "actionsList": [
      {"$type": "ActionCharacterState", "character": "#npc", "stateAsset": "Plain", "transitionTime": 0},
      {"$type": "ActionCharacterGesture", "character": "#npc", "clip": "Tag2", "speed": 2, "waitTillComplete": true},
      {"$type": "ActionToggleActive", "target": "#flag"}]}]}, {"name": "Flag", "id": "flag"})");
  // At speed 2 the clip takes 0.5 s, so the list still waits at 0.4 s and has toggled the flag by
  // 0.6 s.
  Find<Actions>("List").Execute(Find("List"));
  EXPECT_EQ(TagAfter(0.4f), 2);
  EXPECT_TRUE(Find("Flag").ActiveSelf());
  EXPECT_EQ(TagAfter(0.2f), 1);
  EXPECT_FALSE(Find("Flag").ActiveSelf());

  Find<Actions>("List").Execute(Find("List"));
  // The second run can toggle the flag back on only if losing the character ends the wait.
  Destroy(Find("Npc"));
  Step(4);
  EXPECT_TRUE(Find("Flag").ActiveSelf());
}

}  // namespace
}  // namespace quorvel
