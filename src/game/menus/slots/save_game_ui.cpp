/*
 * Runs a level's save screen, its quick save and the rows of the screen. A confirmed save needs
 * two calls before it: SaveGameTrigger fills savePoint as it opens the screen, and a row's
 * sendSlotData names the slot and the texts to update. The quick slot's row registers itself
 * through quickSaveSlotData, after which the quick save key needs no screen. Both kinds of save
 * end in Store, which lets a listener wrap the write. When a level was loaded from the quick slot,
 * the stored position is put back shortly after Start.
 */
#include "game/menus/slots/save_game_ui.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/menus/audio/mirrowen.h"
#include "game/menus/main_menu/kit_main_menu.h"
#include "game/menus/pause/ui_controller.h"
#include "game/menus/slots/load_slot.h"
#include "game/menus/stored_keys.h"

namespace quorvel {
namespace {

constexpr float kSavingTimeScale = 0.0000001f;
constexpr float kCloseSeconds = 0.2f;
constexpr float kQuickLoadDelay = 0.1f;
constexpr int kUsualQuickSlot = 6;
// In the order of Vector3's indices, so that axis 0 is x both in writing and in reading. The
// shared prefix is one that IsProgressKey looks for, so a renamed key would no longer count as
// progress.
constexpr std::string_view kPositionKeys[] = {"player.position.x", "player.position.y", "player.position.z"};

void WritePosition(const Vector3& position) {
  for (int axis = 0; axis < 3; ++axis) ProgressStore().SetFloat(kPositionKeys[axis], position[axis]);
}

}  // namespace

Transform& RequirePlayer() {
  const Handle<GameObject> player = FindWithTag("Player");
  if (!player) throw Error("there is no object tagged \"Player\"");
  return player->transform();
}

void SaveGameUI::Describe(TypeBuilder<SaveGameUI>& type) {
  using Self = SaveGameUI;
  type.Field("key", &Self::key)
      .Field("SaveKey", &Self::SaveKey)
      .Field("QslotId", &Self::QslotId)
      .Field("QsaveName_text", &Self::QsaveName_text)
      .Field("QsavePercentage_text", &Self::QsavePercentage_text)
      .Reading("slotId", &Self::slotId)
      .Reading("isOpen", &Self::isOpen_)
      .Operation("closeSaveUI", &Self::closeSaveUI)
      .Operation("openConfirmation", &Self::openConfirmation)
      .Operation("confirmation_no", &Self::confirmation_no)
      .Operation("confirmation_yes", &Self::confirmation_yes)
      .Operation("saveData", &Self::saveData)
      .Operation("SaveData_quickSlot", &Self::SaveData_quickSlot)
      .Operation("SavePositions", &Self::SavePositions)
      .Operation("LoadnSetPosition", &Self::LoadnSetPosition)
      .Operation("playClickSound", &Self::playClickSound)
      .Operation("playHoverClip", &Self::playHoverClip);
}
QUORVEL_REGISTER(SaveGameUI);

void SaveGameUI::Start() {
  // The delay puts this after the Start of the other components. The quick slot's row has set
  // QslotId by then if it started with the level, and LoadGameManager has already moved the player
  // to a save point, so the quick save's position is the one that stands.
  CallAfter(kQuickLoadDelay, [this] { loadQuickSaveData(); });
}

void SaveGameUI::Update() {
  if (Input::GetKeyDown(key)) SaveData_quickSlot();
}

void SaveGameUI::OnDestroy() {
  // A level can be left while the screen is open, in which case closeSaveUI has not undone the
  // freeze.
  freeze_.ShowCanvases();
  freeze_.Release();
}

void SaveGameUI::Open() {
  const Handle<UIController> pause = FindComponent<UIController>();
  if ((pause && pause->isOpen) || isOpen_) return;
  // Reopening within 0.2 seconds of closing would otherwise let the pending disableUI call
  // hideMenus on the screen just opened.
  closing_.Stop();
  // The save menu is switched off while the canvases are hidden and on again afterwards, so that
  // its own canvases are not active when the others are hidden. The predicate is false for every
  // canvas, so it singles none out.
  TryStep(*this, [&] { pause->saveMenu->SetActive(false); });
  freeze_.HideCanvases([](const Canvas&) { return false; });
  freeze_.Take(kSavingTimeScale);
  TryStep(*this, [&] { pause->saveMenu->SetActive(true); });
  isOpen_ = true;
  Animate("saveGameUI_open");
  if (pause) pause->onPause.Raise();
}

void SaveGameUI::closeSaveUI() {
  // A second call while the screen is closing does nothing, so the freeze is released and
  // onUnpause raised once for each opening.
  if (!std::exchange(isOpen_, false)) return;
  freeze_.ShowCanvases();
  freeze_.Release();
  Answer("saveGameUI_close");
  // The menu objects stay for 0.2 seconds, during which the closing state can play.
  closing_ = CallAfter(kCloseSeconds, [this] { disableUI(); });
  if (const auto pause = FindComponent<UIController>()) pause->onUnpause.Raise();
}

void SaveGameUI::disableUI() {
  if (const auto pause = FindComponent<UIController>()) pause->hideMenus();
}

void SaveGameUI::confirmation_yes() {
  saveData();
  Answer("confirmUI_close");
}

void SaveGameUI::saveData() {
  TryStep(*this, [&] { saveName_text->text = savePoint.saveName; });
  TryStep(*this, [&] { savePercentage_text->text = savePoint.PercentageText(); });
  // The slot and its number are captured by value: a listener may run the write later, when
  // savePoint or slotId could already describe another save.
  Store(slotId, [slot = savePoint, id = slotId] { slot.Write(id); });
}

void SaveGameUI::SaveData_quickSlot() {
  const Vector3 position = RequirePlayer().Position();  // First, since it fails without a player.
  const std::string& scene = Scene::Active().name;
  // In a scene named "Cave" the slot is called "Quicksave : Cave".
  const StoredSlot slot{"Quicksave : " + scene, scene};
  if (QsaveName_text) QsaveName_text->text = slot.saveName;
  if (QsavePercentage_text) QsavePercentage_text->text.clear();
  // The position is the one at the key press, even if a listener delays the write.
  Store(QslotId, [slot, id = QslotId, position] {
    WritePosition(position);
    ProgressStore().SetInt("QuickSaveDataIsPresent", 1);
    slot.WriteNames(id);
  });

  const Handle<GameObject> notice = FindObject("SaveText");
  const Handle<Animator> animator = notice ? notice->GetComponent<Animator>() : nullptr;
  // A notice in the middle of a transition is left to finish rather than restarted.
  if (animator && !animator->IsInTransition()) animator->Play("SaveTextHUD");
}

void SaveGameUI::quickSaveSlotData(Handle<Text> name, Handle<Text> percentage, int id) {
  QsaveName_text = name;
  QsavePercentage_text = percentage;
  QslotId = id;
}

void SaveGameUI::SavePositions() { WritePosition(RequirePlayer().Position()); }

void SaveGameUI::loadQuickSaveData() {
  // The test for 0 matters: with no quick slot registered and no slot being loaded both numbers
  // are 0, and the comparison alone would move the player in a level that was not loaded from a
  // quick save.
  if (QslotId != 0 && ProgressStore().GetInt(kSlotLoadedKey) == QslotId) LoadnSetPosition();
}

void SaveGameUI::LoadnSetPosition() {
  Vector3 position;
  for (int axis = 0; axis < 3; ++axis) position[axis] = ProgressStore().GetFloat(kPositionKeys[axis]);
  RequirePlayer().SetPosition(position);
}

void SaveGameUI::Store(int slot, const std::function<void()>& write) const {
  if (onSaved.HasListeners()) {
    // A listener takes over the duty of calling write, since nothing here calls it afterwards.
    onSaved.Raise(slot, write);
  } else {
    write();
  }
}

void SaveGameUI::Answer(const std::string& state) {
  Animate(state);
  playClickSound();
}

void SaveGameUI::Animate(const std::string& state) {
  TryStep(*this, [&] { GetComponent<Animator>()->Play(state); });
}

void SaveGameUI::playClickSound() { Mirrowen::Cue(kClickSound); }
void SaveGameUI::playHoverClip() { Mirrowen::Cue(kHoverSound); }

/// A row of the save screen.
class SaveSlotIdentifier final : public Component {
public:
  int slotId = 0;
  Handle<Text> saveName_text, savePercentage_text;
  Handle<SaveGameUI> saveGameUI;  ///< When none, the scene's.
  bool quickSaveSlot = false;

  static void Describe(TypeBuilder<SaveSlotIdentifier>& type) {
    using Self = SaveSlotIdentifier;
    type.Field("slotId", &Self::slotId)
        .Field("saveName_text", &Self::saveName_text)
        .Field("savePercentage_text", &Self::savePercentage_text)
        .Field("saveGameUI", &Self::saveGameUI)
        .Reading("quickSaveSlot", &Self::quickSaveSlot)
        .Operation("loadSlotData", &Self::loadSlotData)
        .Operation("sendSlotData", &Self::sendSlotData);
  }

  void Start() override {
    // This has to precede loadSlotData, which uses saveGameUI to register the quick slot.
    if (!saveGameUI) saveGameUI = FindComponent<SaveGameUI>();
    loadSlotData();
  }

  void loadSlotData() {
    if (const std::optional<StoredSlot> stored = StoredSlot::Read(slotId)) {
      TryStep(*this, [&] { saveName_text->text = stored->saveName; });
      TryStep(*this, [&] { savePercentage_text->text = stored->PercentageText(); });
    }
    // With no number stored, the row whose slotId is 6 becomes the quick slot.
    quickSaveSlot = ProgressStore().GetInt(kQuickSaveSlotKey, kUsualQuickSlot) == slotId;
    if (quickSaveSlot) {
      if (const auto image = GetComponent<Image>()) image->color = kQuickSlotTint;
      // The quick slot's button is disabled, so a confirmed save is not directed at it by a click.
      TryStep(*this, [&] { GetComponentInChildren<Button>()->interactable = false; });
      // This undoes the percentage filled in above, so it has to stay after that step.
      TryStep(*this, [&] { savePercentage_text->text.clear(); });
      TryStep(*this, [&] { saveGameUI->quickSaveSlotData(saveName_text, savePercentage_text, slotId); });
    }
    const Handle<Button> button = GetComponentInChildren<Button>();
    if (slotId == 1 && button) MainMenu_KeyboardController::Offer(button->gameObject());
  }

  // Has to run before saveData, which writes to the slot and texts of whichever row was sent last.
  void sendSlotData() {
    TryStep(*this, [&] {
      saveGameUI->saveName_text = saveName_text;
      saveGameUI->savePercentage_text = savePercentage_text;
      saveGameUI->slotId = slotId;
    });
  }
};
QUORVEL_REGISTER(SaveSlotIdentifier);

}  // namespace quorvel
