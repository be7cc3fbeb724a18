/*
 * Moves between the panels of a main menu by playing animator states whose names are held in
 * string members. Describe ties most of these strings to an operation that only plays the state
 * and clicks, while a new game and the return from the characters have methods of their own. Those
 * two also reach beyond the animator, to the progress store and the fader or to the character
 * carousel. Sounds go through Mirrowen, which Start creates where missing before it cues the first
 * one.
 */
#include "game/menus/main_menu/package_main_menu.h"

#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"
#include "game/menus/audio/mirrowen.h"
#include "game/menus/flow/fader.h"
#include "game/menus/main_menu/character_carousel.h"
#include "game/menus/stored_keys.h"

namespace quorvel::Zeddar {

// The template argument says which member holds the state's name, so each instance is a method
// without parameters that can be registered as an operation. The string is read at the time of the
// call, not at registration.
template <std::string MainMenuController::*state>
void MainMenuController::Go() {
  TryStep(*this, [&] { MenuButtonsAnimator->Play(this->*state); });
  PlayClickSound();
}

void MainMenuController::Describe(TypeBuilder<MainMenuController>& type) {
  using Self = MainMenuController;
  // StartMenuToLevelSelectMenu and CharMenuToMainMenu are plain fields here, because their
  // operations do more than play a state.
  type.Field("MenuButtonsAnimator", &Self::MenuButtonsAnimator)
      .Field("newGameSceneName", &Self::newGameSceneName)
      .Field("quickSaveSlotID", &Self::quickSaveSlotID)
      .Field("UseLevelSelectMenu", &Self::UseLevelSelectMenu)
      .Field("ButtonClickSFX", &Self::ButtonClickSFX)
      .Field("MainMenuSFX", &Self::MainMenuSFX)
      .Field("StartMenuToLevelSelectMenu", &Self::StartMenuToLevelSelectMenu)
      .Field("CharMenuToMainMenu", &Self::CharMenuToMainMenu)
      .Operation("FromStartMenuToNewGame", &Self::FromStartMenuToNewGame)
      .Operation("FromCharMenuToMainMenu", &Self::FromCharMenuToMainMenu)
      .Operation("ChangeSelectedGameobject", &Self::ChangeSelectedGameobject)
      .Operation("PlayClickSound", &Self::PlayClickSound)
      .Operation("QuitGame", &Self::QuitGame);

  // The moves that only play their state.
  const auto move = [&]<std::string Self::*state>(std::string_view field, std::string_view operation) {
    type.Field(field, state).Operation(operation, &Self::Go<state>);
  };
  // The member cannot be deduced from the two names, so the lambda's call operator has to be named
  // to pass it.
  move.operator()<&Self::MainMenuToStartMenu>("MainMenuToStartMenu", "FromMainMenuToStartMenu");
  move.operator()<&Self::StartMenuToMainMenu>("StartMenuToMainMenu", "FromStartMenuToMainMenu");
  move.operator()<&Self::LevelSelectMenuToStartMenu>("LevelSelectMenuToStartMenu", "FromLevelSelectMenuToStartMenu");
  move.operator()<&Self::StartMenuToLoadSlotMenu>("StartMenuToLoadSlotMenu", "FromStartMenuToLoadSlotMenu");
  move.operator()<&Self::LoadSlotMenuToStartMenu>("LoadSlotMenuToStartMenu", "FromLoadSlotMenuToStartMenu");
  move.operator()<&Self::MainMenuToCharMenu>("MainMenuToCharMenu", "FromMainMenuToCharMenu");
  move.operator()<&Self::MainMenuToOptionsMenu>("MainMenuToOptionsMenu", "FromMainMenuToOptionsMenu");
  move.operator()<&Self::OptionsMenuToMainMenu>("OptionsMenuToMainMenu", "FromOptionsMenuToMainMenu");
  move.operator()<&Self::OptionsMenuToGameplayMenu>("OptionsMenuToGameplayMenu", "FromOptionsMenuToGameplayMenu");
  move.operator()<&Self::GameplayMenuToOptionsMenu>("GameplayMenuToOptionsMenu", "FromGameplayMenuToOptionsMenu");
  move.operator()<&Self::OptionsMenuToGraphicsMenu>("OptionsMenuToGraphicsMenu", "FromOptionsMenuToGraphicsMenu");
  move.operator()<&Self::GraphicsMenuToOptionsMenu>("GraphicsMenuToOptionsMenu", "FromGraphicsMenuToOptionsMenu");
}
// The prefix keeps this type apart from the other MainMenuController, which is registered under
// its bare name.
QUORVEL_REGISTER_AS(MainMenuController, "Zeddar.MainMenuController");

void MainMenuController::Start() {
  Mirrowen::CreateIfMissing();
  ProgressStore().SetInt(kQuickSaveSlotKey, quickSaveSlotID);
  Mirrowen::Cue(MainMenuSFX);
}

// Static, so that the carousels can click without holding a menu; the lookup is made anew at each
// call.
void MainMenuController::Click() {
  const Handle<MainMenuController> menu = FindComponent<MainMenuController>();
  Mirrowen::Cue(menu ? menu->ButtonClickSFX : kClickSound);
}

void MainMenuController::FromStartMenuToNewGame() {
  // Leaves before the slot is cleared, as LevelSelectMenuController::PlayLevel writes that key
  // itself. Go also clicks, so the sound below is not missed.
  if (UseLevelSelectMenu) return Go<&MainMenuController::StartMenuToLevelSelectMenu>();
  // The slot of an earlier game must not be loaded into this one.
  if (ProgressStore().GetInt(kSlotLoadedKey) > 0) ProgressStore().DeleteKey(kSlotLoadedKey);
  Fader::TravelTo(*this, newGameSceneName);
  PlayClickSound();
}

void MainMenuController::FromCharMenuToMainMenu() {
  Go<&MainMenuController::CharMenuToMainMenu>();
  // Drops a character that was only looked at: with the first one stored and the third on show,
  // the first appears again.
  if (const auto carousel = FindComponent<CharacterSelectMenuController>()) carousel->GetCharacter();
}

void MainMenuController::ChangeSelectedGameobject(Handle<GameObject> object) { StartRoutine(SelectButtonInUI(object)); }

// The handle is taken by value because the routine outlives the call that starts it; a reference
// could dangle during the wait. The object is resolved only after the quarter second.
Routine MainMenuController::SelectButtonInUI(Handle<GameObject> object) {
  co_yield Seconds(0.25f);
  EventSystem::Select(object.Get());
}

void MainMenuController::PlayClickSound() { Mirrowen::Cue(ButtonClickSFX); }
void MainMenuController::QuitGame() { Run::RequestQuit(); }

}  // namespace quorvel::Zeddar
