/*
 * Runs the way from one scene to the next: the name of the target waits in the store under
 * kSceneToLoadKey, the loading scene reads it, and the tests step the game until the active scene
 * has changed. StartLoading builds a loading scene by hand where its bar and pictures matter,
 * while Enter and Arrive go through the one named LoadingScreen. The last two tests follow the cue
 * player across a change of scene and through a duplicate.
 */
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/menus/audio/mirrowen.h"
#include "menus_test.h"

namespace quorvel {
namespace {

class FlowTest : public MenusTest {
protected:
  // The settings are spliced in as the last members of the LoadingScreen object, right after a
  // comma, so they must hold at least one member and no trailing comma. The target is stored
  // before the scene loads, as the loading screen takes it from there.
  void StartLoading(std::string_view settings) {
    WriteScene("Cave", "");
    Store().SetString(kSceneToLoadKey, "Cave");
    LoadScene(R"({"template": "Menus/Fader"},
      {"name": "Bar", "id": "bar", "template": "UI/Slider"}, {"name": "Picture", "id": "picture", "template": "UI/Icon"},
      {"name": "Spinner", "id": "spinner", "components": [{"$type": "Animator"}]},
      {"name": "Continue", "id": "continue", "active": false}, {"id": "loading"},
      {"components": [{"$type": "LoadingScreen", "loadingBar": "#bar", "circularIndicator": "#spinner",
        "defaultLoadingScreenImage": "#picture", "PressAnyKeyToContinue": "#continue", "LoadingText": "#loading", )" +
              std::string(settings) + "}]}");
  }
};

TEST_F(FlowTest, ATargetThatCannotBeOpenedLeadsToTheMainMenu) {
  WriteScene("MainMenu", "");
  WriteScene("Broken", R"({"nam": 1})");
  for (const std::string target : {"", "Nowhere", "../UI/Button", "Broken"}) {
    Store().SetString(kSceneToLoadKey, target);
    Enter("LoadingScreen");
    EXPECT_EQ(Arrive(), "MainMenu");
    EXPECT_FALSE(Store().HasKey(kSceneToLoadKey));
    if (!target.empty()) ExpectProblem(target);
  }
}

// What the loading scene cannot show costs only the showing: the target is read and opened all the same.
TEST_F(FlowTest, ALoadingSceneWithAPartMissingStillLeadsToItsTarget) {
  const std::pair<const char*, const char*> screens[] = {
      {R"({"template": "Menus/Fader"}, {"components": [{"$type": "LoadingScreen"}]})", "GameObject"},
      {R"({"template": "Menus/Fader"}, {"id": "plain"},
         {"components": [{"$type": "LoadingScreen", "circularIndicator": "#plain"}]})",
       "Animator"},
      {R"({"template": "Menus/Fader"}, {"components": [{"$type": "LoadingScreen", "showLoadingBar": true}]})",
       "Slider"},
      {R"({"components": [{"$type": "LoadingScreen", "circularLoadDelay": 1}]})", "GameObject"},
  };
  WriteScene("Cave", "");
  for (const auto& [screen, missing] : screens) {
    SCOPED_TRACE(screen);
    Store().SetString(kSceneToLoadKey, "Cave");
    LoadScene(screen);
    // Arrive would not do here: it first waits for a scene named LoadingScreen, and these screens
    // are loaded directly.
    EXPECT_TRUE(StepUntil([] { return SceneName() == "Cave"; }));
    ExpectProblem(fmt::format("a missing {} was used", missing));
  }
}

TEST_F(FlowTest, TheBarWaitsForAKeyWhenAskedTo) {
  StartLoading(R"("showLoadingBar": true, "showContinueText": true)");
  StepSeconds(8);
  EXPECT_EQ(Find<Slider>("Bar").value, 100);
  EXPECT_TRUE(Find("Continue").ActiveSelf());
  EXPECT_FALSE(Find("Spinner").ActiveSelf());
  Tap(KeyCode::Q);
  StepSeconds(1.1f);
  EXPECT_EQ(SceneName(), "Cave");
}

TEST_F(FlowTest, TheIndicatorCyclesPicturesUntilItsDelayAndTheFadeAreOver) {
  StartLoading(R"("LoadingScreenImages": ["Icons/Bow", "Icons/Key"], "transitionDuration": 2,
                  "showRandomImageTransition": false)");
  // The samples fall at 0.9, 2.9 and 4.9 s, well inside the two-second turns, and the third finds
  // the list of two wrapped round to Bow. The loop ends at 6.9 s with the scene unchanged; by 7.2
  // s the target is open.
  StepSeconds(0.9f);
  for (const char* picture : {"Icons/Bow", "Icons/Key", "Icons/Bow"}) {
    EXPECT_EQ(Find<Image>("Picture").sprite, Resources::Load<Sprite>(picture));
    StepSeconds(2);
  }
  EXPECT_EQ(SceneName(), "Test");
  StepSeconds(0.3f);
  EXPECT_EQ(SceneName(), "Cave");
}

TEST_F(FlowTest, EachSceneGetsItsMusicAtTheChosenVolume) {
  WriteScene("Outpost", "");
  Store().SetFloat(kSoundsValueKey, 0.25f);
  Enter("MainMenu");
  // The handle is held across the change of scene, so the later checks show the same source living
  // on with another clip.
  const Handle<AudioSource> music = Mirrowen::Instance()->Find("BG")->source;
  EXPECT_TRUE(music->IsPlaying());
  Call("Main menu", "PlayLevel");
  StepSeconds(1.8f);
  EXPECT_NEAR(music->volume, 0, 0.01f);
  EXPECT_EQ(Arrive(), "Outpost");
  StepSeconds(1);
  EXPECT_EQ(music->clip, Resources::Load<AudioClip>("Music/Outpost"));
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_NEAR(music->volume, 0.25f, 0.01f);
}

TEST_F(FlowTest, OneCuePlayerLivesAndAnUnknownSoundIsAnErrorLine) {
  LoadScene(R"({"template": "Prefabs/Mirrowen"}, {"template": "Prefabs/Mirrowen"})");
  Step();
  EXPECT_EQ(FindComponents<Mirrowen>().size(), 1u);
  Mirrowen::Cue("Gong");
  ExpectProblem("Gong");
}

}  // namespace
}  // namespace quorvel
