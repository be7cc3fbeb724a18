/*
 * Plays a level with its pause menu, save menu and quick save, then comes back to it by way of the
 * main menu. The fixture writes the scene Cave to disk, and the tests change its state, save, and
 * read the result both from the store, where the keys end in the slot number, and from the
 * reopened scene. A slot save needs its steps in order: stand at the save point, tap E, press a
 * slot, confirm. A quick save takes F5 alone.
 */
#include <gmock/gmock.h>

#include "core/localization/localization_manager.h"
#include "core/services/audio_manager.h"
#include "core/variables/list_variables.h"
#include "core/variables/variables_manager.h"
#include "game/menus/pause/ui_controller.h"
#include "menus_test.h"
#include "support/full_disk.h"

namespace quorvel {
namespace {

// Where a load from the save point at x = 10 puts the player: two units off it along z. The tests
// save from one step to the side of this, so a load that merely restored the player's own position
// would be noticed.
constexpr Vector3 kSpawn{10, 0.05f, -2};

class LevelMenusTest : public MenusTest {
protected:
  LevelMenusTest() {
    WriteScene("Cave", R"({"name": "Menus", "template": "Menus/Level"}, {"name": "Hud", "template": "UI/Screen"},
      {"name": "Player", "tag": "Player", "components": [{"$type": "CharacterController"}]},
      {"name": "Lamp", "components": [{"$type": "RememberActive"}]},
      {"template": "Menus/SavePoint", "position": [10, 0, 0], "components": [
        {"$type": "SaveGameTrigger", "saveTriggerId": 3, "saveName": "Pool", "savePercentage": 40}]})");
  }

  static Transform& Player() { return Find("Player").transform(); }
  static bool IsPaused() { return Find<UIController>("Menus").isOpen; }
  static float Keys() { return VariablesManager::GetGlobal("keys").As<float>(); }

  // Both values differ from those of a fresh level, which has 0 keys and a lit lamp, so a load and
  // a new start cannot be confused.
  void MakeProgress() {
    VariablesManager::SetGlobal("keys", 2.f);
    Find("Lamp").SetActive(false);
  }

  // ASSERT_EQ needs a function that returns void, and on failure it leaves this helper, not the
  // test that called it.
  void LoadFromMainMenu(std::string_view slot) {
    Enter("MainMenu");
    for (const std::string_view button : {std::string_view("Play"), std::string_view("Load Game"), slot}) Press(button);
    ASSERT_EQ(Arrive(), "Cave");
  }
};

TEST_F(LevelMenusTest, EscapeTakesTheTimeTheCanvasesAndTheKeysAndGivesThemBack) {
  Enter("Cave");
  // W stays down through the whole pause, so it must read as released while the menu is open and
  // as held again afterwards, without a new press.
  InputQueue::SetKey(KeyCode::W, true);
  Tap(KeyCode::Escape);
  EXPECT_EQ(Time::Scale(), 0.0001f);
  EXPECT_FALSE(Find<Canvas>("Hud").Enabled());
  EXPECT_TRUE(Find<Canvas>("Fader").Enabled());
  EXPECT_FALSE(Input::GetKey(KeyCode::W) || Input::GetAxisRaw("Vertical") != 0);
  EXPECT_EQ(TextOf("Help"), "Resumes the Game.");

  Press("Buttons/Options");
  EXPECT_EQ(TextOf("Help"), "Change graphics Options.");
  Press("Controls options");
  // Jump now waits for a key, so three Escapes are needed from here: the first goes to the
  // capture, the second closes the controls panel, and the third resumes the game.
  Press("Jump");
  Tap(KeyCode::Escape);
  EXPECT_TRUE(IsPaused()) << "that key was being captured";

  Tap(KeyCode::Escape);
  EXPECT_TRUE(IsPaused() && !Find("Options/Controls").ActiveSelf()) << "Escape backs out of one panel at a time";

  Tap(KeyCode::Escape);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Find<Canvas>("Hud").Enabled() && Input::GetKey(KeyCode::W));
  EXPECT_FALSE(Find("Pause menu").ActiveSelf() || Find("Options/Controls").ActiveSelf());
}

TEST_F(LevelMenusTest, WithoutItsAnimatorThePauseMenuStillPausesAndResumes) {
  LoadScene(R"({"name": "Pause", "id": "pause", "active": false},
    {"name": "Menus", "components": [{"$type": "UIController", "pauseMenu": "#pause"}]})");
  Tap(KeyCode::Escape);
  EXPECT_TRUE(IsPaused() && Find("Pause").ActiveSelf());
  EXPECT_EQ(Time::Scale(), 0.0001f);
  Tap(KeyCode::Escape);
  EXPECT_FALSE(IsPaused() || Find("Pause").ActiveSelf());
  EXPECT_EQ(Time::Scale(), 1);
  ExpectProblem("a missing Animator was used");
}

TEST_F(LevelMenusTest, WithoutAFaderTheMainMenuIsStillReached) {
  WriteScene("MainMenu", "");
  LoadScene(R"({"name": "Player", "tag": "Player"}, {"name": "Menus", "components": [{"$type": "UIController"}]})");
  Find<UIController>("Menus").goToMainMenu();
  EXPECT_EQ(Arrive(), "MainMenu");
  ExpectProblem("the scene has no Fader");
}

TEST_F(LevelMenusTest, ASlotBringsBackThePlaceAndTheProgressButNotTheOptions) {
  Enter("Cave");
  MakeProgress();
  Tap(KeyCode::E);
  EXPECT_FALSE(Find("Save menu").ActiveSelf()) << "away from the save point";
  Player().SetPosition(kSpawn + kRight);
  // Gives the save point time to notice the player before E is tapped.
  Step(3);
  Tap(KeyCode::E);
  // The pause menu uses 0.0001 instead, so this value also tells which menu has opened.
  EXPECT_EQ(Time::Scale(), 0.0000001f);
  Tap(KeyCode::Escape);
  EXPECT_FALSE(IsPaused());
  Press("Slot 2");
  Press("Yes");
  EXPECT_EQ(FindObject("Slot 2/Percentage")->GetComponent<Text>()->text, "40%");
  EXPECT_EQ(Store().GetInt("slot_2"), 2);
  EXPECT_EQ(Store().GetString("slot_saveName_2"), "Pool");
  EXPECT_EQ(Store().GetFloat("slot_savePercentage_2"), 40);
  EXPECT_EQ(Store().GetInt("saveTriggerId_2"), 3);

  // These options change after the save, so they must outlive the load of a slot that was written
  // before them.
  Store().SetFloat(kSoundsValueKey, 0.5f);
  Store().SetString("language", "Spanish");
  Store().SetString("CurrentSelectedCharacter", "Scout");
  Restart();
  LoadFromMainMenu("Slot 2");
  EXPECT_TRUE(Near(Player().Position(), kSpawn));
  EXPECT_EQ(Keys(), 2);
  EXPECT_FALSE(Find("Lamp").ActiveSelf());
  EXPECT_EQ(AudioManager::GetGlobalMastrVolume(), 0.5f);
  EXPECT_EQ(LocalizationManager::Instance()->GetCurrentLanguage(), SystemLanguage::Spanish);
  EXPECT_EQ(VariablesManager::GetGlobal("Character").ToString(), "Scout");
}

TEST_F(LevelMenusTest, AQuickSaveComesBackAndANewGameAfterItStartsFresh) {
  Enter("Cave");
  MakeProgress();
  Player().SetPosition({1, 2, 3});
  Tap(KeyCode::F5);
  EXPECT_EQ(Store().GetString("slot_saveName_6"), "Quicksave : Cave");
  EXPECT_FALSE(Store().HasKey("slot_savePercentage_6"));
  // Changed after the save and without a restart, so the load has to overwrite a value still in
  // memory: 9 goes back to 2.
  VariablesManager::SetGlobal("keys", 9.f);

  LoadFromMainMenu("Quick slot");
  EXPECT_TRUE(Near(Player().Position(), {1, 2, 3}));
  EXPECT_EQ(Keys(), 2);

  Tap(KeyCode::Escape);
  Call("Menus", "RestartLevel");
  ASSERT_EQ(Arrive(), "Cave");
  // The scene gives the player no position, so a fresh start is at the origin, not at the quick
  // save's {1, 2, 3}.
  EXPECT_TRUE(Near(Player().Position(), {}));
  EXPECT_EQ(Keys(), 0);
  EXPECT_TRUE(Find("Lamp").ActiveSelf());
  EXPECT_EQ(Time::Scale(), 1);
  Tap(KeyCode::Escape);
  EXPECT_TRUE(IsPaused());
}

TEST_F(LevelMenusTest, ASlotIsStoredWithItsProfileOrNotAtAll) {
  Enter("Cave");
  Find("Lamp").AddComponent<ListVariables>()->type = DataType::String;
  Step();
  Find<ListVariables>("Lamp").Push(std::string(1 << 20, 'x'));  // More than the disk has room for.
  Player().SetPosition(kSpawn + kRight);
  Step(3);
  Tap(KeyCode::E);
  {
    // The disk is full for as long as this object lives, so it needs a name and a block of its
    // own. Both the slot save and the quick save have to happen before the closing brace.
    const FullDisk nearlyFull;
    Press("Slot 2");
    Press("Yes");
    Press("Back");
    Tap(KeyCode::F5);
  }
  EXPECT_THAT(TakeProblems(), testing::IsSupersetOf({testing::HasSubstr("Profile 2 was not saved"),
                                                     testing::HasSubstr("Profile 6 was not saved")}));
  // A key left behind would make the menus offer a save whose profile does not exist.
  for (const char* key : {"slot_2", "slot_saveName_2", "slot_6", "QuickSaveDataIsPresent", "player.position.x"}) {
    EXPECT_FALSE(Store().HasKey(key)) << key;
  }

  Restart();
  Enter("MainMenu");
  Press("Play");
  Press("Load Game");
  for (const char* slot : {"Slot 2", "Quick slot"}) {
    EXPECT_EQ(FindObject(std::string(slot) + "/Name")->GetComponent<Text>()->text, "Empty") << slot;
    Press(slot);
    EXPECT_EQ(SceneName(), "MainMenu") << slot;
  }
}

TEST_F(LevelMenusTest, WithoutAPlayerThereAreErrorLinesAndNoSave) {
  LoadScene(R"({"template": "Menus/Level"})");
  Step();
  ExpectProblem("Player");
  Tap(KeyCode::F5);
  ExpectProblem("Player");
  EXPECT_FALSE(Store().HasKey("slot_6"));
}

}  // namespace
}  // namespace quorvel
