/*
 * Shows what one numbered slot holds and starts the level saved in it when the row's button is
 * clicked. Init copies the stored scene name into sceneToLoad, and LoadSceneSaved hands that to
 * UIController::LeaveFor. The slot number then goes under kSlotLoadedKey, which the level's
 * components read as they start to decide where the player belongs.
 */
#include "game/menus/slots/load_slot.h"

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/menus/pause/ui_controller.h"
#include "game/menus/slots/stored_slot.h"
#include "game/menus/stored_keys.h"

namespace quorvel {

void LoadSlotIdentifier::Describe(TypeBuilder<LoadSlotIdentifier>& type) {
  using Self = LoadSlotIdentifier;
  type.Field("slotId", &Self::slotId)
      .Field("saveName_text", &Self::saveName_text)
      .Field("savePercentage_text", &Self::savePercentage_text)
      .Reading("quickSaveSlot", &Self::quickSaveSlot)
      .Reading("sceneToLoad", &Self::sceneToLoad)
      .Operation("Init", &Self::Init)
      .Operation("LoadSceneSaved", &Self::LoadSceneSaved);
}
QUORVEL_REGISTER(LoadSlotIdentifier);

void LoadSlotIdentifier::Awake() {
  button = GetComponentInChildren<Button>();
  TryStep(*this, [&] { button->onClick.Listen(*this, &LoadSlotIdentifier::LoadSceneSaved); });
  Init();
  if (const auto pause = FindComponent<UIController>()) pause->loadSlots.push_back(this);
}

void LoadSlotIdentifier::Init() {
  quickSaveSlot = ProgressStore().GetInt(kQuickSaveSlotKey) == slotId;
  if (const Handle<Image> image = GetComponent<Image>(); quickSaveSlot && image) {
    image->color = kQuickSlotTint;
  } else if (quickSaveSlot) {
    TryStep(*this, [&] { button->colors.normalColor = {0, 1, 1, kQuickSlotTint.a}; });
  }
  const std::optional<StoredSlot> stored = StoredSlot::Read(slotId);
  // On a first call this leaves sceneToLoad empty, which is what makes LoadSceneSaved ignore a
  // click on an unused slot.
  if (!stored) return;
  sceneToLoad = stored->sceneName;
  TryStep(*this, [&] { saveName_text->text = stored->saveName; });
  // A quick save writes no percentage, so its row shows none.
  TryStep(*this, [&] { savePercentage_text->text = quickSaveSlot ? "" : stored->PercentageText(); });
}

void LoadSlotIdentifier::LoadSceneSaved() {
  if (sceneToLoad.empty()) return;
  UIController::LeaveFor(*this, sceneToLoad);
  ProgressStore().SetInt(kSlotLoadedKey, slotId);
}

}  // namespace quorvel
