/*
 * Drives a main menu by switching panels and playing an animator state for each move between them,
 * and keeps a selection alive for the keys. Opening a panel goes through ShowOnly and then
 * Animate, while going back only animates and leaves the panels as they are. A new game leads to
 * the level grid on the same object or, without one, through the fader to a scene. The keyboard
 * component shares no state with the menu; the grid reaches it through Offer.
 */
#include "game/menus/main_menu/kit_main_menu.h"

#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"
#include "game/menus/audio/mirrowen.h"
#include "game/menus/flow/fader.h"
#include "game/menus/main_menu/level_grid.h"
#include "game/menus/stored_keys.h"

namespace quorvel {
namespace {

// Touches just the panels in the list, so a change at one level of the menu leaves the other level
// as it was. Empty handles are skipped, and an empty `shown` switches off each panel that is set.
void ShowOnly(Handle<GameObject> shown, std::initializer_list<Handle<GameObject>> panels) {
  for (const Handle<GameObject> panel : panels) {
    if (panel) panel->SetActive(panel == shown);
  }
}

}  // namespace

void MainMenuController::Describe(TypeBuilder<MainMenuController>& type) {
  using Self = MainMenuController;
  type.Field("newGameSceneName", &Self::newGameSceneName)
      .Field("quickSaveSlotID", &Self::quickSaveSlotID)
      .Field("ButtonClickSFX", &Self::ButtonClickSFX)
      .Field("MainOptionsPanel", &Self::MainOptionsPanel)
      .Field("StartGameOptionsPanel", &Self::StartGameOptionsPanel)
      .Field("ReconfigPanel", &Self::ReconfigPanel)
      .Field("GamePanel", &Self::GamePanel)
      .Field("ControlsPanel", &Self::ControlsPanel)
      .Field("GfxPanel", &Self::GfxPanel)
      .Field("LoadGamePanel", &Self::LoadGamePanel)
      .Operation("openOptions", &Self::openOptions)
      .Operation("openStartGameOptions", &Self::openStartGameOptions)
      .Operation("openReconfig", &Self::openReconfig)
      .Operation("openOptions_Game", &Self::openOptions_Game)
      .Operation("openOptions_Controls", &Self::openOptions_Controls)
      .Operation("openOptions_Gfx", &Self::openOptions_Gfx)
      .Operation("openContinue_Load", &Self::openContinue_Load)
      .Operation("back_options", &Self::back_options)
      .Operation("back_options_panels", &Self::back_options_panels)
      .Operation("newGame", &Self::newGame)
      .Operation("playHoverClip", &Self::playHoverClip)
      .Operation("Quit", &Self::Quit);
}
QUORVEL_REGISTER(MainMenuController);

void MainMenuController::Awake() { Mirrowen::CreateIfMissing(); }

void MainMenuController::Start() {
  anim = GetComponent<Animator>();
  ProgressStore().SetInt(kQuickSaveSlotKey, quickSaveSlotID);
}

void MainMenuController::OpenPanel(Handle<GameObject> panel, const std::string& state) {
  ShowOnly(panel, {MainOptionsPanel, StartGameOptionsPanel, ReconfigPanel});
  Animate(state);
}

void MainMenuController::OpenSubPanel(Handle<GameObject> panel) {
  ShowOnly(panel, {GamePanel, ControlsPanel, GfxPanel, LoadGamePanel});
  Animate("OptTweenAnim_on");
}

// Needs the animator that Start looks up. The click is cued outside the step that plays the state.
void MainMenuController::Animate(const std::string& state) {
  TryStep(*this, [&] { anim->Play(state); });
  Mirrowen::Cue(ButtonClickSFX);
}

void MainMenuController::newGame() {
  // Cleared ahead of both ways out, so a level picked in the grid does not inherit the slot of an
  // earlier game either.
  ProgressStore().DeleteKey(kSlotLoadedKey);
  // A grid with hasLevelSelection off destroys itself in its own Start, and the menu then goes on
  // to newGameSceneName.
  if (const auto grid = GetComponent<LevelSelectManager>()) return grid->openLevelSelect();
  Fader::TravelTo(*this, newGameSceneName);
}

void MainMenuController::playHoverClip() { Mirrowen::Cue(kHoverSound); }
void MainMenuController::Quit() { Run::RequestQuit(); }

void MainMenu_KeyboardController::Describe(TypeBuilder<MainMenu_KeyboardController>& type) {
  using Self = MainMenu_KeyboardController;
  type.Reading("currentSelectedGameobject", &Self::currentSelectedGameobject);
  type.Operation("SetNextSelectedGameobject", &Self::SetNextSelectedGameobject);
}
QUORVEL_REGISTER(MainMenu_KeyboardController);

void MainMenu_KeyboardController::Offer(Handle<GameObject> object) {
  if (const auto controller = FindComponent<MainMenu_KeyboardController>())
    controller->SetNextSelectedGameobject(object);
}

void MainMenu_KeyboardController::SetNextSelectedGameobject(Handle<GameObject> object) {
  // An empty object is ignored, which keeps the last selection. Otherwise it is remembered first
  // and then selected.
  if (object) EventSystem::Select((currentSelectedGameobject = object).Get());
}

void MainMenu_KeyboardController::Start() { currentSelectedGameobject = EventSystem::Selected(); }

// Follows the selection while there is one and restores it once it is gone: when Selected() gives
// null after a click beside the buttons, the last remembered object is selected again.
void MainMenu_KeyboardController::Update() {
  if (GameObject* selected = EventSystem::Selected()) {
    currentSelectedGameobject = selected;
  } else {
    EventSystem::Select(currentSelectedGameobject.Get());
  }
}

}  // namespace quorvel
