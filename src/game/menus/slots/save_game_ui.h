#pragma once

#include "engine/input/key_code.h"
#include "engine/scene/event.h"
#include "engine/ui/text.h"
#include "game/menus/pause/game_freeze.h"
#include "game/menus/slots/stored_slot.h"

namespace quorvel {

/// The object tagged "Player". Raises `Error` when there is none.
Transform& RequirePlayer();

/// A level's save screen and its quick save. Its object stays active; the screen is the pause controller's `saveMenu`.
class SaveGameUI final : public Component {
public:
  KeyCode key = KeyCode::None;          ///< Saves quickly.
  KeyCode SaveKey = KeyCode::RightAlt;  ///< Opens the screen at a save point.
  int QslotId = 0;
  Handle<Text> QsaveName_text, QsavePercentage_text;

  StoredSlot savePoint;  ///< What a confirmed save writes.
  int slotId = 0;        ///< Where it writes it.
  Handle<Text> saveName_text, savePercentage_text;

  /// With the slot and what writes it, after either kind of save. A listener that saves a profile with the slot
  /// writes the slot along with it; without one, the slot is written at once.
  Event<int, const std::function<void()>&> onSaved;

  static void Describe(TypeBuilder<SaveGameUI>& type);

  void Open();
  void closeSaveUI();
  void openConfirmation() { Answer("confirmUI_open"); }
  void confirmation_no() { Answer("confirmUI_close"); }
  void confirmation_yes();
  void saveData();

  void SaveData_quickSlot();
  void quickSaveSlotData(Handle<Text> name, Handle<Text> percentage, int id);
  void SavePositions();
  void loadQuickSaveData();
  void LoadnSetPosition();

  void playClickSound();
  void playHoverClip();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

private:
  void Store(int slot, const std::function<void()>& write) const;
  /// Plays the state, and a click.
  void Answer(const std::string& state);
  void Animate(const std::string& state);
  void disableUI();

  GameFreeze freeze_;
  RoutineHandle closing_;
  bool isOpen_ = false;
};

}  // namespace quorvel
