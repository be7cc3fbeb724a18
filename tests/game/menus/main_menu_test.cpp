/*
 * Works the main menu in two forms: the hero carousel of the MainMenu scene, and a panel menu with
 * a level grid that is put together here from JSON. Choices are followed from the button to where
 * they end up, which is the global variable Character for a hero and the store for a level.
 */
#include "core/variables/variables_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "menus_test.h"

namespace quorvel {
namespace {

using MainMenuTest = MenusTest;

TEST_F(MainMenuTest, TheCarouselStartsAtTheStoredHeroAndOnlyASelectedOneIsPlayed) {
  const auto shown = [] { return TextOf("Hero name") + ' ' + TextOf("Select"); };
  const auto played = [] { return VariablesManager::GetGlobal("Character").ToString(); };
  // Has to be stored before the menu opens, as the carousel picks its first hero at the start.
  Store().SetString("CurrentSelectedCharacter", "Knight");
  Enter("MainMenu");
  EXPECT_EQ(played(), "Knight");
  Press("Hero");
  EXPECT_EQ(shown(), "Knight Selected");
  Press("Next hero");
  EXPECT_EQ(shown(), "Scout Select");
  Press("Select");
  EXPECT_EQ(shown(), "Scout Selected");
  // Ranger is only looked at, not selected, so Back must return both the display and the variable
  // to Scout.
  Press("Next hero");
  EXPECT_EQ(shown(), "Ranger Select");
  Press("Back");
  EXPECT_EQ(played(), "Scout");
  EXPECT_TRUE(Find("Scout").ActiveSelf() && !Find("Ranger").ActiveSelf());
}

TEST_F(MainMenuTest, ADraggedHeroTurnsAndComesBack) {
  Enter("MainMenu");
  const Transform& hero = Find("Ranger").transform();
  // A copy, because hero is a reference to the live transform and turns with the drag.
  const Quaternion rest = hero.LocalRotation();
  const Vector2 chest(Camera::Main()->WorldToScreenPoint(hero.Position() + kUp));
  InputQueue::MoveMouse(chest);
  InputQueue::SetKey(KeyCode::Mouse0, true);
  // The press has to be taken in while the pointer is on the hero; only then does the move count
  // as a drag.
  Step(2);
  InputQueue::MoveMouse(chest + Vector2(100, 0));
  Step();
  InputQueue::SetKey(KeyCode::Mouse0, false);
  // The hero is still turned by more than 30 degrees 1.9 s after the release, and back at rest by
  // 3.4 s.
  StepSeconds(1.9f);
  EXPECT_LT(DeltaAngle(EulerAngles(rest).y, hero.LocalEulerAngles().y), -30);
  StepSeconds(1.5f);
  EXPECT_LT(Angle(rest, hero.LocalRotation()), 0.1f);
}

TEST_F(MainMenuTest, EmptyCarouselsAndIndicesPastTheListAreErrorLines) {
  // Each string closes its own quotes, so that more members can follow the type. The last has a
  // single level, whose index is 0, and asks for index 1.
  for (const std::string component : {R"("CharacterSelectMenuController")", R"("LevelSelectMenuController")",
                                      R"("LevelSelectMenuController", "AllLevelsData": [{}],
                                         "currentSelectedLevelCount": 1)"}) {
    LoadScene(R"({"components": [{"$type": )" + component + "}]}");
    Step();
    ExpectProblem("the carousel has no");
  }
}

TEST_F(MainMenuTest, ThePanelMenuSwitchesPanelsAndItsGridRefusesLockedLevels) {
  WriteFile("Item.json", R"({"id": "item", "template": "UI/Button", "components": [
      {"$type": "Button", "onClick": [{"target": "#item", "call": "LevelSelectItem.loadThisLevel"}]},
      {"$type": "LevelSelectItem", "LevelImage": "#item", "levelCount": "#item", "levelName": "#name",
       "levelSubName": "#name", "lockIcon": "#lock"}],
    "children": [{"id": "name", "template": "UI/Label"}, {"name": "Lock", "id": "lock"}]})");
  LoadScene(R"({"template": "Menus/Fader"}, {"name": "Grid", "id": "grid", "template": "UI/Screen"},
    {"name": "Options", "id": "options"}, {"name": "Start", "id": "start", "active": false},
    {"name": "Menu", "components": [
      {"$type": "Animator", "controller": {"states": [{"name": "buttonTweenAnims_on"}, {"name": "LevelSelect_on"}]}},
      {"$type": "Quorvel.Game.MainMenuController", "quickSaveSlotID": 4, "MainOptionsPanel": "#options",
       "StartGameOptionsPanel": "#start"},
      {"$type": "MainMenu_KeyboardController"},
      {"$type": "LevelSelectManager", "levelItemsContainer": "#grid", "LevelItemPrefab": "Item",
       "levelItemsConfiguration": [{"levelToLoad": "Cave"}, {"levelToLoad": "Peak", "isLocked": true}]}]})");
  // Stands for a slot loaded earlier, which a new game must forget.
  Store().SetInt(kSlotLoadedKey, 2);
  Step();
  EXPECT_EQ(Store().GetInt(kQuickSaveSlotKey), 4);
  Call("Menu", "openStartGameOptions");
  EXPECT_TRUE(Find("Start").ActiveSelf() && !Find("Options").ActiveSelf());

  Call("Menu", "newGame");
  EXPECT_FALSE(Store().HasKey(kSlotLoadedKey));
  Transform &open = Find("Grid").transform().Child(0), &locked = Find("Grid").transform().Child(1);
  // With nothing selected, the keyboard controller has to pick the first level by itself.
  EventSystem::Select(nullptr);
  Step();
  EXPECT_EQ(EventSystem::Selected(), &open.gameObject());
  EXPECT_EQ(locked.GetComponent<Text>()->text, "2");
  // The locked level goes first: once the open one has stored its scene, a refusal could no longer
  // be seen.
  locked.GetComponent<Button>()->Press();
  EXPECT_FALSE(Store().HasKey(kSceneToLoadKey));
  open.GetComponent<Button>()->Press();
  EXPECT_EQ(Store().GetString(kSceneToLoadKey), "Cave");
}

}  // namespace
}  // namespace quorvel
