/*
 * Opens and closes the pause menu over a level, and takes the player from there to the load screen
 * or the main menu. Escape is watched in Update, unless an external controller drives the menu
 * through the same open and close operations. Opening hides the other canvases and freezes the
 * game through GameFreeze, and closing or destruction gives both back. Leaving for another scene
 * marks the controller, so that Update ignores Escape from then on.
 */
#include "game/menus/pause/ui_controller.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/window/cursor.h"
#include "game/menus/audio/mirrowen.h"
#include "game/menus/controls/controls_menu.h"
#include "game/menus/flow/fader.h"
#include "game/menus/slots/load_slot.h"

namespace quorvel {
namespace {

// Nearly stops the game: ten thousand real seconds pass for one second of game time.
constexpr float kPausedTimeScale = 0.0001f;

// The first text of each pair must match the name that the hovered item passes to
// OnHoverTextChange.
constexpr std::pair<std::string_view, std::string_view> kHelpTexts[] = {{"Resume", "Resumes the Game."},
                                                                        {"Options", "Change graphics Options."},
                                                                        {"Main Menu", "Go back to Main Menu."},
                                                                        {"Load Game", "Load previously Saved Game."}};

}  // namespace

void UIController::Describe(TypeBuilder<UIController>& type) {
  using Self = UIController;
  type.Field("useBlur", &Self::useBlur)
      .Field("forceCursorOnWhilePause", &Self::forceCursorOnWhilePause)
      .Field("saveMenu", &Self::saveMenu)
      .Field("pauseMenu", &Self::pauseMenu)
      .Field("onPause", &Self::onPause)
      .Field("onUnpause", &Self::onUnpause)
      .Field("usingExternalController", &Self::usingExternalController)
      .Field("openPMenu", &Self::openPMenu)
      .Field("mainPanel", &Self::mainPanel)
      .Reading("isOpen", &Self::isOpen)
      .Operation("openPauseMenu", &Self::openPauseMenu)
      .Operation("closePauseMenu", &Self::closePauseMenu)
      .Operation("goToMainMenu", &Self::goToMainMenu)
      .Operation("openLoadGame", &Self::openLoadGame)
      .Operation("initLoadGameMenu", &Self::initLoadGameMenu)
      .Operation("closeLoadGame", &Self::closeLoadGame)
      .Operation("hideMenus", &Self::hideMenus);
}
QUORVEL_REGISTER(UIController);

void UIController::Update() {
  if (usingExternalController || isLeaving_) return;
  if (forceCursorOnWhilePause && (isOpen || IsSaveMenuOpen())) {
    Cursor::SetLockMode(CursorLockMode::None);
    Cursor::SetVisible(true);
  }
  const Handle<Dravic_ControlsMenu> controls = Dravic_ControlsMenu::Instance();
  // During a rebinding, Escape belongs to the key being chosen and must not open or close the
  // menu.
  if (IsSaveMenuOpen() || !openPMenu || (controls && controls->rebinding)) return;
  // Opening uses the game's keys, but those are suspended while the menu is open, so the closing
  // branch reads the device. The `else` keeps the press that opens the menu from closing it in the
  // same frame.
  if (!isOpen && Input::GetKeyDown(KeyCode::Escape)) {
    openPauseMenu();
  } else if (isOpen && Input::GetDeviceKeyDown(KeyCode::Escape) && (!mainPanel || mainPanel->ActiveInHierarchy())) {
    // The options column is a panel of its own, folded before the menu closes.
    const auto help = FindComponent<PauseMenuOptions>();
    if (help && help->AreOptionsShown()) {
      help->Init();
    } else {
      closePauseMenu();
    }
  }
}

// Canvases that outlive the level must not stay hidden.
void UIController::OnDestroy() {
  freeze_.ShowCanvases();
  // A level destroyed while paused would otherwise leave its time layer slowed and the keys
  // suspended for the next scene.
  freeze_.Release();
}

void UIController::openPauseMenu() {
  freeze_.HideCanvases([this](const Canvas& canvas) {
    // Spares the fader, which has to cover the screen in a scene change, and the pause menu's own
    // canvases, which are about to be shown.
    return canvas.Name() == Fader::kObjectName || (pauseMenu && canvas.transform().IsChildOf(pauseMenu->transform()));
  });
  if (saveMenu) saveMenu->SetActive(false);
  TryStep(*this, [&] { pauseMenu->SetActive(true); });
  Mirrowen::Cue(kClickSound);
  Animate("OpenPauseMenu");
  // An external controller looks after time and keys itself. Nothing is taken then, so the Release
  // in closePauseMenu does nothing.
  if (!usingExternalController) freeze_.Take(kPausedTimeScale);
  isOpen = true;
  if (const auto help = FindComponent<PauseMenuOptions>()) help->Init();
  PlayBlur();
  onPause.Raise();
}

void UIController::closePauseMenu() {
  freeze_.ShowCanvases();
  freeze_.Release();
  Mirrowen::Cue(kClickSound);
  // The animation takes the menu away; without it, the menu is hidden at once.
  if (!Animate("ClosePauseMenu") && pauseMenu) pauseMenu->SetActive(false);
  isOpen = false;
  PlayBlur();
  onUnpause.Raise();
}

void UIController::goToMainMenu() {
  LeaveFor(*this, "");
  hideMenus();
}

// Looks the controller up itself, so that it also works for callers that hold none.
void UIController::LeaveFor(const Object& caller, const std::string& scene) {
  Fader::TravelTo(caller, scene);
  Destroy(FindWithTag("Player"));
  // Resets the time layers but not the freeze's own flag, so after a pause OnDestroy still gives
  // the keys back.
  GameFreeze::ResetTime();
  if (const auto controller = FindComponent<UIController>()) controller->isLeaving_ = true;
}

void UIController::openLoadGame() {
  Animate("loadGameOpen");
  // The slots are set up anew at each opening, so they can show games saved since the last one.
  initLoadGameMenu();
}

void UIController::initLoadGameMenu() {
  for (const Handle<LoadSlotIdentifier> slot : loadSlots) {
    if (slot) slot->Init();
  }
}

void UIController::closeLoadGame() { Animate("loadGameClose"); }

// Hides the objects alone: isOpen, the canvases and the frozen time stay as they are.
void UIController::hideMenus() {
  for (const Handle<GameObject> menu : {saveMenu, pauseMenu}) {
    if (menu) menu->SetActive(false);
  }
}

// False when the state could not be played, for instance without an Animator; closePauseMenu
// relies on this to hide the menu itself.
bool UIController::Animate(const std::string& state) {
  return TryStep(*this, [&] { GetComponent<Animator>()->Play(state); });
}

void UIController::PlayBlur() const {
  const Camera* camera = useBlur ? Camera::Main() : nullptr;
  // Blur is optional: with useBlur off, no main camera or no Animator on it, the handle is empty
  // and nothing plays.
  if (const Handle<Animator> animator = camera ? camera->GetComponent<Animator>() : nullptr) animator->Play("BlurOff");
}

void PauseMenuOptions::Describe(TypeBuilder<PauseMenuOptions>& type) {
  using Self = PauseMenuOptions;
  type.Field("SelectedItemText", &Self::SelectedItemText)
      .Field("SelectedItemInfoText", &Self::SelectedItemInfoText)
      .Field("OptionsContainer", &Self::OptionsContainer)
      .Operation("Init", &Self::Init)
      .Operation("OnHoverTextChange", &Self::OnHoverTextChange);
}
QUORVEL_REGISTER(PauseMenuOptions);

void PauseMenuOptions::OnHoverTextChange(const std::string& name) {
  TryStep(*this, [&] { SelectedItemText->text = name; });
  for (const auto& [item, help] : kHelpTexts) {
    // A name that is not in the table changes the title but leaves the help text and the options
    // column as they were.
    if (item != name) continue;
    TryStep(*this, [&] { SelectedItemInfoText->text = help; });
    // A step of its own, so an absent help text does not stop it. "Options" unfolds the column and
    // any other listed item folds it.
    TryStep(*this, [&] { OptionsContainer->SetActive(name == "Options"); });
  }
}

}  // namespace quorvel
