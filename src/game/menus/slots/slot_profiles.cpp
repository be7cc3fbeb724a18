// Slots remember only a place. These components give each slot the profile of its number, which has all the rest.

#include "core/localization/localization_manager.h"
#include "core/save/save_load_manager.h"
#include "core/services/audio_manager.h"
#include "core/variables/variables_manager.h"
#include "game/menus/pause/ui_controller.h"
#include "game/menus/slots/save_game_ui.h"
#include "game/menus/stored_keys.h"

namespace quorvel {
namespace {

/// What the player has chosen in the menus. Profiles hold it too, but it is no part of a game's progress.
class Choices {
public:
  explicit Choices(const std::vector<std::string>& variableNames) {
    for (const std::string& name : variableNames) variables_.emplace_back(name, VariablesManager::GetGlobal(name));
  }

  void Restore() const {
    AudioManager::Instance()->OnLoad(volumes_);
    LocalizationManager& localization = *LocalizationManager::Instance();
    if (localization.GetCurrentLanguage() != language_) localization.ChangeLanguage(language_);
    for (const auto& [name, value] : variables_) VariablesManager::SetGlobal(name, value);
  }

private:
  Volume volumes_ = AudioManager::Instance()->GetSaveData();
  SystemLanguage language_ = LocalizationManager::Instance()->GetCurrentLanguage();
  std::vector<std::pair<std::string, AnyValue>> variables_;
};

}  // namespace

/// Belongs in the loading scene, where no level is open: whatever comes next starts with nothing of the last game.
class ProgressReset final : public Component {
public:
  std::vector<std::string> keptVariables;  ///< Globals that the menus set.

  static void Describe(TypeBuilder<ProgressReset>& type) { type.Field("keptVariables", &ProgressReset::keptVariables); }

  void Start() override {
    const Choices choices(keptVariables);
    SaveLoadManager::Instance()->StartAfresh();
    choices.Restore();
    AudioManager::Instance()->StopAllAudios();
    GameFreeze::ResetTime();
  }
};
QUORVEL_REGISTER(ProgressReset);

/// Beside a level's `SaveGameUI`: saves the profile with each slot, and loads it when the level starts from that slot.
class SlotProfiles final : public Component {
public:
  std::vector<std::string> keptVariables;  ///< Globals that the menus set, and that a load leaves alone.

  static void Describe(TypeBuilder<SlotProfiles>& type) {
    type.Field("keptVariables", &SlotProfiles::keptVariables).Operation("RestartLevel", &SlotProfiles::RestartLevel);
  }

  void Start() override {
    TryStep(*this, [&] {
      GetComponent<SaveGameUI>()->onSaved.Listen(
          *this, [](int slot, const std::function<void()>& write) { SaveLoadManager::Instance()->Save(slot, write); });
    });
    // A load that content has asked for reopens the level too, and brings its own profile.
    if (!SaveLoadManager::Instance()->IsLoading()) slotToLoad_ = ProgressStore().GetInt(kSlotLoadedKey);
  }

  // By now every saveable of the level has started, as it has in a load that opens the scene itself.
  void LateUpdate() override {
    SetEnabled(false);
    SaveLoadManager& saves = *SaveLoadManager::Instance();
    if (slotToLoad_ <= 0 || !saves.GetProfileInfo(slotToLoad_)) return;
    saves.LoadIntoOpenScenes(slotToLoad_, [choices = Choices(keptVariables)] { choices.Restore(); });
  }

  /// Plays this level again from its beginning.
  void RestartLevel() {
    UIController::LeaveFor(*this, Scene::Active().name);
    ProgressStore().SetInt(kSlotLoadedKey, kFreshStart);
  }

private:
  int slotToLoad_ = 0;
};
QUORVEL_REGISTER(SlotProfiles);

}  // namespace quorvel
