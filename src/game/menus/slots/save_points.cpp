#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/physics/listeners.h"
#include "engine/scene/scene.h"
#include "game/menus/pause/ui_controller.h"
#include "game/menus/slots/save_game_ui.h"
#include "game/menus/stored_keys.h"

namespace quorvel {

/// A trigger volume in which the player can open the save screen.
class SaveGameTrigger final : public Component, public ITriggerListener {
public:
  std::string saveName;
  float savePercentage = 0;
  Handle<Transform> spawnPoint;
  int saveTriggerId = 0;    ///< A fresh start begins at the one with 0, if there is one.
  bool debugSpawn = false;  ///< Set it to fetch the player here.

  static void Describe(TypeBuilder<SaveGameTrigger>& type) {
    using Self = SaveGameTrigger;
    type.Field("saveName", &Self::saveName)
        .Field("savePercentage", &Self::savePercentage)
        .Field("spawnPoint", &Self::spawnPoint)
        .Field("saveTriggerId", &Self::saveTriggerId)
        .Field("debugSpawn", &Self::debugSpawn)
        .Operation("sendCurrentSavePointData", &Self::sendCurrentSavePointData);
  }

  void Start() override { saveUI = FindComponent<SaveGameUI>(); }

  // The key is read each frame rather than in the physics step, which not every frame has.
  void Update() override {
    if (std::exchange(debugSpawn, false)) TryStep(*this, [&] { RequirePlayer().SetPosition(spawnPoint->Position()); });
    if (!visitor_ || !visitor_->IsActiveAndEnabled()) return;
    TryStep(*this, [&] {
      if (!Input::GetKeyDown(saveUI->SaveKey)) return;
      sendCurrentSavePointData();
      saveUI->Open();
    });
  }

  // A pair that is parted by disabling gets no exit, so each step has to confirm it.
  void FixedUpdate() override { visitor_ = nullptr; }
  void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
  void OnTriggerStay(Collider& other) override {
    if (other.gameObject().tag == "Player") visitor_ = other;
  }

  void sendCurrentSavePointData() {
    TryStep(*this, [&] { saveUI->savePoint = {saveName, Scene::Active().name, savePercentage, saveTriggerId}; });
  }

private:
  Handle<SaveGameUI> saveUI;
  Handle<Collider> visitor_;
};
QUORVEL_REGISTER(SaveGameTrigger);

/// When a level starts, puts the player at the save point of the slot that is being loaded.
class LoadGameManager final : public Component {
public:
  int loadedSlotId = 0;
  int saveTriggerId = 0;
  std::string saveName;

  static void Describe(TypeBuilder<LoadGameManager>& type) {
    using Self = LoadGameManager;
    type.Reading("loadedSlotId", &Self::loadedSlotId)
        .Reading("saveTriggerId", &Self::saveTriggerId)
        .Reading("saveName", &Self::saveName)
        .Operation("spawnPlayerAtPoint", &Self::spawnPlayerAtPoint);
  }

  void Start() override {
    if (const auto pause = GetComponent<UIController>()) pause->hideMenus();
    TryStep(*this, [&] { player = RequirePlayer(); });
    loadedSlotId = ProgressStore().GetInt(kSlotLoadedKey);
    hasLoadedGame();
  }

  void spawnPlayerAtPoint(Handle<Transform> point) {
    TryStep(*this, [&] { player->SetPosition(point->Position()); });
  }

private:
  void hasLoadedGame() {
    if (loadedSlotId == 0) return;
    saveTriggerId = StoredSlot::ReadTriggerId(loadedSlotId);
    for (const Handle<SaveGameTrigger> point : FindComponents<SaveGameTrigger>()) {
      if (point->saveTriggerId != saveTriggerId) continue;
      spawnPlayerAtPoint(point->spawnPoint);
      saveName = point->saveName + ToText(loadedSlotId);
    }
  }

  Handle<Transform> player;
};
QUORVEL_REGISTER(LoadGameManager);

}  // namespace quorvel
