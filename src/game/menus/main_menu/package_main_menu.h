#pragma once

#include "engine/animation/animator.h"

namespace quorvel::Zeddar {

/// The main menu whose panels all belong to one animator: each button plays the state that leads to the next panel.
class MainMenuController final : public Component {
public:
  Handle<Animator> MenuButtonsAnimator;
  std::string newGameSceneName;  ///< Only without the level menu.
  int quickSaveSlotID = 0;
  bool UseLevelSelectMenu = false;
  std::string MainMenuToStartMenu, StartMenuToMainMenu;
  std::string StartMenuToLevelSelectMenu, LevelSelectMenuToStartMenu;
  std::string StartMenuToLoadSlotMenu, LoadSlotMenuToStartMenu;
  std::string MainMenuToCharMenu, CharMenuToMainMenu;
  std::string MainMenuToOptionsMenu, OptionsMenuToMainMenu;
  std::string OptionsMenuToGameplayMenu, GameplayMenuToOptionsMenu;
  std::string OptionsMenuToGraphicsMenu, GraphicsMenuToOptionsMenu;
  std::string ButtonClickSFX, MainMenuSFX;

  static void Describe(TypeBuilder<MainMenuController>& type);

  /// The click of the scene's main menu or, in a level, the usual one.
  static void Click();

  void FromStartMenuToNewGame();
  void FromCharMenuToMainMenu();
  void ChangeSelectedGameobject(Handle<GameObject> object);
  void PlayClickSound();
  void QuitGame();

  void Start() override;

private:
  template <std::string MainMenuController::*state>
  void Go();
  Routine SelectButtonInUI(Handle<GameObject> object);
};

}  // namespace quorvel::Zeddar
