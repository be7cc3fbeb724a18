#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/text.h"
#include "game/menus/pause/game_freeze.h"

namespace quorvel {

class LoadSlotIdentifier;

/// A level's pause menu.
class UIController final : public Component {
public:
  bool useBlur = false;  ///< Plays "BlurOff" on the main camera's animator, on opening and on closing.
  bool forceCursorOnWhilePause = false;
  Handle<GameObject> saveMenu, pauseMenu;
  bool isOpen = false;
  SceneEvent<> onPause, onUnpause;
  std::vector<Handle<LoadSlotIdentifier>> loadSlots;
  bool usingExternalController = false;  ///< Something else owns the cursor, the time scale and the Escape key.
  bool openPMenu = true;                 ///< Whether Escape opens it.
  /// When set, Escape closes the menu only while this shows: in a panel above it Escape is the panel's, to go back.
  Handle<GameObject> mainPanel;

  static void Describe(TypeBuilder<UIController>& type);

  void openPauseMenu();
  void closePauseMenu();
  void goToMainMenu();
  void openLoadGame();
  void initLoadGameMenu();
  void closeLoadGame();
  void hideMenus();

  /// Gives up the level in play, the player with it, and fades towards `scene`. `caller` logs what is missing.
  static void LeaveFor(const Object& caller, const std::string& scene);

  void Update() override;
  void OnDestroy() override;

private:
  bool IsSaveMenuOpen() const { return saveMenu && saveMenu->ActiveSelf(); }
  /// False when there is no animator to play it.
  bool Animate(const std::string& state);
  void PlayBlur() const;

  GameFreeze freeze_;
  bool isLeaving_ = false;
};

/// The pause menu's help line.
class PauseMenuOptions final : public Component {
public:
  Handle<Text> SelectedItemText, SelectedItemInfoText;
  Handle<GameObject> OptionsContainer;

  static void Describe(TypeBuilder<PauseMenuOptions>& type);

  void Init() { OnHoverTextChange("Resume"); }
  void OnHoverTextChange(const std::string& name);
  bool AreOptionsShown() const { return OptionsContainer && OptionsContainer->ActiveInHierarchy(); }
};

}  // namespace quorvel
