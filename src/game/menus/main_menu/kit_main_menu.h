#pragma once

#include "engine/animation/animator.h"

namespace quorvel {

/// The main menu made of panels that are switched on and off: three at its first level, and four at its second.
class MainMenuController final : public Component {
public:
  Handle<Animator> anim;
  std::string newGameSceneName;  ///< Only without a level grid.
  int quickSaveSlotID = 0;
  std::string ButtonClickSFX = "Click";
  Handle<GameObject> MainOptionsPanel, StartGameOptionsPanel, ReconfigPanel;
  Handle<GameObject> GamePanel, ControlsPanel, GfxPanel, LoadGamePanel;

  static void Describe(TypeBuilder<MainMenuController>& type);

  void openOptions() { OpenPanel(MainOptionsPanel, "buttonTweenAnims_on"); }
  void openStartGameOptions() { OpenPanel(StartGameOptionsPanel, "buttonTweenAnims_on"); }
  void openReconfig() { OpenPanel(ReconfigPanel, "OptTweenAnim_off"); }
  void openOptions_Game() { OpenSubPanel(GamePanel); }
  void openOptions_Controls() { OpenSubPanel(ControlsPanel); }
  void openOptions_Gfx() { OpenSubPanel(GfxPanel); }
  void openContinue_Load() { OpenSubPanel(LoadGamePanel); }
  void back_options() { Animate("buttonTweenAnims_off"); }
  void back_options_panels() { Animate("OptTweenAnim_off"); }
  void newGame();
  void playHoverClip();
  void Quit();

  void Awake() override;
  void Start() override;

private:
  void OpenPanel(Handle<GameObject> panel, const std::string& state);
  void OpenSubPanel(Handle<GameObject> panel);
  void Animate(const std::string& state);
};

/// Keeps something selected, so that a click beside the buttons does not end navigation by keys.
class MainMenu_KeyboardController final : public Component {
public:
  Handle<GameObject> currentSelectedGameobject;

  static void Describe(TypeBuilder<MainMenu_KeyboardController>& type);

  /// Has the scene's controller, where there is one, select the object.
  static void Offer(Handle<GameObject> object);

  void SetNextSelectedGameobject(Handle<GameObject> object);

  void Start() override;
  void Update() override;
};

}  // namespace quorvel
