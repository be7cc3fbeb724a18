/*
 * Changes the options in one launch and looks for them in the next. Launch restarts the game and
 * loads a scene, while the store carries over, so whatever still holds after a second launch was
 * really kept. Two menus are covered, and they remember the resolution differently: Menus/Options
 * by width and height, the panel menu by an index. Language, sounds and key bindings follow the
 * same pattern.
 */
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "engine/ui/slider.h"
#include "engine/window/screen.h"
#include "game/menus/audio/mirrowen.h"
#include "game/menus/controls/controls_menu.h"
#include "game/menus/options/brightness_effect.h"
#include "menus_test.h"

namespace quorvel {
namespace {

constexpr Resolution kDisplay{1920, 1080};

class OptionsTest : public MenusTest {
protected:
  /// As a new process would.
  void Launch(std::string_view objects) {
    // The order matters: the restart comes first, then the display and the held size are set, and
    // only then is the scene loaded, since its components restore the stored resolution as they
    // start. A test therefore sets holdsSize_ before it calls this.
    Restart();
    Screen::SetDisplayResolution(kDisplay);
    Screen::HoldResolution(holdsSize_);
    // The camera is appended after a comma, so the objects must be a non-empty list without a
    // trailing one.
    LoadScene(std::string(objects) + R"(, {"tag": "MainCamera", "components": [{"$type": "Camera"}]})");
    Step(2);
  }

  void LaunchOptions() { Launch(R"({"template": "Menus/Options"})"); }

  void LaunchPanelGraphics() {
    // The label is its own AntiAlias_text, so the text of Panel tells the anti-aliasing in use.
    Launch(R"({"name": "Panel", "id": "text", "template": "UI/Label", "components": [
      {"$type": "OptionsController_Graphics", "AntiAlias_text": "#text"}]})");
  }

  bool holdsSize_ = false;  ///< As with a size on the command line.

  // Press needs an active button, so the panel is shown first. Afterwards the action waits for
  // input, and the next Tap is what binds it.
  void Capture(std::string_view action) {
    Find("Controls").SetActive(true);
    Press(action);
  }
};

TEST_F(OptionsTest, GraphicsButtonsCycleAndTheirChoicesAreKept) {
  LaunchOptions();
  EXPECT_EQ(TextOf("Textures"), "ULTRA");
  EXPECT_EQ(TextOf("Anti-aliasing"), "Disabled");
  EXPECT_EQ(QualitySettings::Current().antiAliasing, 0) << "a first start pays for no multisampling";
  EXPECT_EQ(TextOf("Shadows"), "Hard & Soft");
  EXPECT_EQ(TextOf("Vertical sync"), "Disabled");
  // Five presses go once round the four levels and one further, to leave High as the choice to be
  // kept; the next launch sees it as a texture limit of 1.
  for (const char* text : {"High", "Medium", "Low", "Ultra", "High"}) {
    Call("Options", "ChangeTextureQuality");
    EXPECT_EQ(TextOf("Textures"), text);
  }
  for (const char* button : {"ChangeAntiAliasing", "ChangeShadows", "ChangeVSync", "ChangeResolution"}) {
    Call("Options", button);
  }
  EXPECT_EQ(Screen::GetResolution(), kDisplay) << "it is not applied yet";
  Call("Options", "SetResolution");
  Find<Slider>("Brightness").SetValue(1.25f);

  LaunchOptions();
  const QualitySettings& quality = QualitySettings::Current();
  EXPECT_EQ(quality.masterTextureLimit, 1);
  EXPECT_EQ(quality.antiAliasing, 2);
  EXPECT_EQ(quality.shadows, ShadowQuality::Disable);
  EXPECT_EQ(Screen::GetVSyncCount(), 1);
  // At the shape of the display, 480 lines give 480 * 1920 / 1080 = 853.3 columns, shown without
  // the fraction.
  EXPECT_EQ(TextOf("Resolution"), "853 X 480");
  EXPECT_EQ(Screen::Height(), 480);
  EXPECT_EQ(Camera::Main()->GetComponent<BrightnessEffect>()->_Brightness, 1.25f);
}

TEST_F(OptionsTest, ThePanelMenuRestoresTheResolutionThatWasChosen) {
  LaunchPanelGraphics();
  EXPECT_EQ(TextOf("Panel"), "2x");
  EXPECT_EQ(QualitySettings::Current().shadows, ShadowQuality::HardOnly);
  // One press moves anti-aliasing from 2x to 4x, one leaves full screen, and two reach the
  // resolution with 540 lines.
  for (const char* button : {"gfx_AntiAlias", "gfx_fullScreen", "gfx_ScreenResolution", "gfx_ScreenResolution"}) {
    Call("Panel", button);
  }
  EXPECT_EQ(Screen::Height(), 540);

  LaunchPanelGraphics();
  EXPECT_EQ(Screen::Height(), 540);
  EXPECT_FALSE(Screen::IsFullScreen());
  EXPECT_EQ(QualitySettings::Current().antiAliasing, 4);
}

TEST_F(OptionsTest, AResolutionThatTheScreenLacksFallsBack) {
  Store().SetInt("KEXO_Width", 3840);
  Store().SetInt("KEXO_Height", 2160);
  LaunchOptions();
  EXPECT_EQ(Screen::GetResolution(), kDisplay);
  // Neither index lies within the list, one before its start and one past its end. The panel menu
  // then takes the default size, whereas the other menu fell back to that of the display.
  for (const int index : {-2, 99}) {
    Store().SetInt("currentScreenResolutionCount", index);
    LaunchPanelGraphics();
    EXPECT_EQ(Screen::GetResolution(), Screen::kDefaultResolution);
  }
}

TEST_F(OptionsTest, ASizeGivenForTheRunOutweighsTheStoredOnesButNotAPress) {
  Store().SetInt("KEXO_Width", 853);
  Store().SetInt("KEXO_Height", 480);
  Store().SetInt("currentScreenResolutionCount", 0);
  holdsSize_ = true;
  LaunchOptions();
  EXPECT_EQ(TextOf("Resolution"), "1280 X 720");
  LaunchPanelGraphics();
  EXPECT_EQ(Screen::GetResolution(), Screen::kDefaultResolution);
  EXPECT_FALSE(Screen::IsFullScreen());
  // A press is a choice made during the run, so it ends the hold: the size moves on from the
  // stored index 0 to the next one, and full screen comes back.
  Call("Panel", "gfx_ScreenResolution");
  EXPECT_EQ(Screen::Height(), 540);
  EXPECT_TRUE(Screen::IsFullScreen());
}

TEST_F(OptionsTest, ThePanelMenusGameOptionsReachTheSounds) {
  // A stored contrast of 0 must not reach the slider, which shows 1 instead.
  Store().SetFloat("contrastValue", 0);
  Store().SetFloat("musicValue", 0.25f);
  Store().SetFloat("soundValue", 0.5f);
  Launch(R"({"template": "Prefabs/Mirrowen"}, {"name": "Contrast", "id": "contrast", "template": "UI/Slider"},
    {"id": "music", "template": "UI/Slider"}, {"id": "sound", "template": "UI/Slider"},
    {"name": "Panel", "id": "hud", "template": "UI/Label", "components": [{"$type": "OptionsController_Game",
      "HUD_text": "#hud", "contrast_slider": "#contrast", "music_slider": "#music", "sound_slider": "#sound"}]})");
  const AudioSource& music = *Mirrowen::Instance()->Find("BG")->source;
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.volume, 0.25f);
  EXPECT_EQ(Mirrowen::Instance()->Find("Click")->volume, 0.5f);
  EXPECT_EQ(Find<Slider>("Contrast").value, 1);
  EXPECT_EQ(TextOf("Panel"), "Off");
  Call("Panel", "game_toggleHUD");
  EXPECT_EQ(Store().GetInt("toggleHud"), 1);
}

TEST_F(OptionsTest, TheQualityLevelSetsHowFarTheNextCameraSees) {
  // The same scene is launched twice with different results: the first run's setting takes effect
  // only on the camera of the second.
  for (const float distance : {1000, 100}) {
    Launch(R"({"name": "Eye", "components": [{"$type": "Camera"}, {"$type": "QualityView"},
                                             {"$type": "PerformanceSetter"}]})");
    EXPECT_EQ(Find<Camera>("Eye").farClipPlane, distance);
  }
}

TEST_F(OptionsTest, LabelsFollowTheLanguageBothWaysAndItIsKept) {
  LaunchOptions();
  Find("Gameplay").SetActive(true);
  Press("Español");
  LaunchOptions();
  Find("Gameplay").SetActive(true);
  Find("Graphics").SetActive(true);
  Press("Vertical sync");
  EXPECT_EQ(TextOf("Language row"), "Idioma");
  EXPECT_EQ(TextOf("Vertical sync"), "Sí");
  // No relaunch here: the row keeps its setting and only its text changes, from Sí to Enabled.
  Press("English");
  EXPECT_EQ(TextOf("Vertical sync"), "Enabled");
}

TEST_F(OptionsTest, BoundKeysReplaceTheAuthoredOnesUntilTheyAreReset) {
  LaunchOptions();
  Capture("Left");
  Tap(KeyCode::Z);
  Capture("Interact");
  Tap(KeyCode::F);

  LaunchOptions();
  LoadScene(R"({"template": "Menus/Options"}, {"template": "UI/KeyCap"})");
  for (const KeyCode key : {KeyCode::Z, KeyCode::F}) InputQueue::SetKey(key, true);
  Step(10);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1);
  // The game goes on asking for the authored key E, and the held F answers for it.
  EXPECT_TRUE(Input::GetKey(KeyCode::E));
  EXPECT_EQ(TextOf("Key cap"), "F");
  // This axis moves gradually, reaching about half after ten frames; fifteen more are enough for
  // the full -1.
  EXPECT_NEAR(Trevask::Instance()->GetAxis("Horizontal"), -0.5f, 0.07f);
  InputQueue::SetKey(KeyCode::D, true);
  Step(15);
  EXPECT_EQ(Trevask::Instance()->GetAxis("Horizontal"), -1) << "the negative key wins";

  Call("Options", "ResetAllAxes");
  Step();
  // Z, F and D are all still down. With the bindings gone only D steers, and F no longer counts as
  // E.
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
  EXPECT_FALSE(Input::GetKey(KeyCode::E));
  EXPECT_EQ(Store().GetInt("InteractpKey"), static_cast<int>(KeyCode::E));
}

TEST_F(OptionsTest, OnlyAClickAwayFromTheInterfaceBindsAButton) {
  LaunchOptions();
  Capture("Jump");
  // The first place is over the interface and the second is clear of it. Mouse1 is refused at the
  // first, Mouse2 even at the second, and the capture stays open until Mouse1 is clicked in the
  // clear.
  InputQueue::MoveMouse({200, 800});
  Tap(KeyCode::Mouse1);
  InputQueue::MoveMouse({1800, 800});
  Tap(KeyCode::Mouse2);
  EXPECT_TRUE(Dravic_ControlsMenu::Instance()->rebinding);
  Tap(KeyCode::Mouse1);
  EXPECT_EQ(Store().GetInt("JumppKey"), 324);
  EXPECT_EQ(TextOf("Jump/Key"), "Mouse1");
}

}  // namespace
}  // namespace quorvel
