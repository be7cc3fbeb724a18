#pragma once

#include <deque>
#include <unordered_map>

#include "core/save/game_save.h"
#include "core/save/profile_data.h"
#include "core/services/singleton.h"

namespace quorvel {

/// Writes the records of all saveables to numbered profiles, and loads them back. It also keeps the records that
/// destroyed saveables hand over, so a scene that is entered again is as it was left.
///
/// A save, a load or a deletion that is asked for while a save or a load is under way runs after it.
class SaveLoadManager final : public Singleton<SaveLoadManager> {
public:
  using Callback = std::function<void()>;

  Event<int> onSave;                     ///< Before the records are taken; the profile list already has the new date.
  Event<int> onLoad;                     ///< After every saveable has its record.
  Event<int, int> eventOnChangeProfile;  ///< With the previous profile and the new one.
  SavesData savesData;

  static void Describe(TypeBuilder<SaveLoadManager>& type);
  static std::string GetKeyName(int profile, std::string_view key);

  bool IsLoading() const { return isLoading_; }
  /// Whether any load of this run has finished.
  bool IsProfileLoaded() const { return isProfileLoaded_; }

  int GetCurrentProfile() const { return activeProfile_; }
  void SetCurrentProfile(int profile);
  int GetSavesCount() const { return savesData.GetSavesCount(); }
  const SavesData::Profile* GetProfileInfo(int profile) const { return savesData.GetProfileInfo(profile); }

  /// All or nothing: a failure is logged and leaves the stored profile as it was. `alongside` writes what goes with the
  /// profile, such as a slot that lists it; the data provider stores it with the profile (see `IDataProvider::Apply`).
  void Save(int profile, Callback alongside = {});
  /// Reopens the saved scenes, one in each frame, then resets every saveable and gives it its record. What cannot be
  /// read is logged and passed over, so the callback always comes; without scenes it comes inside this call.
  void Load(int profile, Callback callback = {});
  /// The same for a caller that has opened the scenes itself.
  void LoadIntoOpenScenes(int profile, Callback callback = {});
  /// For a new game: forgets the records in memory and the profile that was loaded, and resets every saveable.
  void StartAfresh();
  /// For another player's progress: forgets the records in memory and the profile that was loaded, and reads the list
  /// of profiles from the store that the data provider now uses.
  void ChangeStore();
  /// False, without a callback, when nothing has been saved.
  bool LoadLast(Callback callback = {});
  void DeleteProfile(int profile);

  /// The base classes of saveables call these two. The saveable must be a component. It takes the place of an earlier
  /// one of its name; a load serves the lower priority first.
  void Initialize(IGameSave& gameSave, int priority = IGameSave::kPriority, bool limitOnLoad = false);
  void OnDestroyIGameSave(IGameSave& gameSave);

  void Awake() override;

private:
  /// All that is known under one unique name.
  struct Storage {
    std::string name;
    Handle<Component> owner;
    IGameSave* target = nullptr;  // Only good while the owner lives.
    int priority = 0;
    SaveRecord record;        // The last one taken, or handed over.
    bool isOutdated = false;  // The load under way has yet to replace the target's state.
  };

  Storage& Require(std::string name);
  void DropRecords();

  /// Runs it now, or once all that came before it has ended.
  void Request(Callback work);
  void RunRequests();

  void SaveNow(int profile, const Callback& alongside);
  std::vector<IDataProvider::Change> CollectRecords(int profile);
  Routine CoroutineLoad(int profile, bool opensScenes, Callback callback);
  void RestoreSaveables(int profile);
  void LoadItem(Storage& entry, int profile);
  void DeleteNow(int profile);

  std::deque<Storage> storage_;  // In the order of registration. Entries never move.
  std::unordered_map<std::string_view, Storage*> byName_;
  ScenesData scenesData_;
  std::deque<Callback> requests_;

  int activeProfile_ = 0;
  bool isSaving_ = false;
  bool isLoading_ = false;
  bool isProfileLoaded_ = false;
};

}  // namespace quorvel
