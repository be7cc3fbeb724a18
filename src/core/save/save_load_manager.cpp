/*
 * Runs saves, loads, resets and deletions of profiles one after another: each public call queues
 * its work, and `RunRequests` starts the next piece once neither `isSaving_` nor `isLoading_` is
 * set. Saveables register through `Initialize` and share one entry per name in `storage_`, which
 * outlives them and keeps their last record. A save gathers those records and stores them in one
 * batch with the key index and the profile list. A load is a routine that may span frames: it
 * forgets the records, reopens scenes, then resets and refills the living saveables.
 */
#include "core/save/save_load_manager.h"

#include "core/services/database_general.h"
#include "engine/base/depth_guard.h"
#include "engine/content/record.h"
#include "engine/scene/frame.h"

namespace quorvel {
namespace {

using Changes = std::vector<IDataProvider::Change>;

// `scenesData_` is built from scene events, so the manager is asked for at startup instead of at
// the first save.
const FrameHook initializeOnLoad(FramePhase::Startup, [] { SaveLoadManager::Instance(); });

/// Empty when nothing is stored, and with an error line when it does not parse.
SaveRecord ReadStored(std::string_view key, const Codec& type) {
  const Handle<IDataProvider> provider = DatabaseGeneral::Load()->GetDataProvider();
  try {
    const std::string text = provider ? provider->GetString(key, "") : "";
    if (!text.empty()) return SaveRecord::Parse(type, text);
  } catch (const std::exception& error) {
    LogError("The saved record \"{}\" cannot be read: {}", key, error.what());
  }
  // Reached without a provider, without text or after a parse error; callers treat all three as
  // nothing stored.
  return {};
}

template <class Record>
Record ReadStored(std::string_view key) {
  const SaveRecord stored = ReadStored(key, kCodec<Record>);
  return stored ? *stored.As<Record>() : Record();
}

/// Writes the changes together with the profile list, all or nothing.
void Store(Changes changes, const SavesData& savesData, const SaveLoadManager::Callback& alongside = {}) {
  const Handle<IDataProvider> provider = DatabaseGeneral::Load()->GetDataProvider();
  // Thrown for the callers to catch: `SaveNow` then puts its old profile list back, and
  // `DeleteNow` leaves before replacing it.
  if (!provider) throw Error("there is no data provider");
  changes.push_back({std::string(SavesData::STORE_KEYFMT), ToRecordText(savesData.profiles)});
  provider->Apply(std::move(changes), alongside);
}

}  // namespace

void SaveLoadManager::Describe(TypeBuilder<SaveLoadManager>& type) {
  type.Reading("IsLoading", &SaveLoadManager::IsLoading)
      .Reading("IsProfileLoaded", &SaveLoadManager::IsProfileLoaded)
      .Reading("ActiveProfile", &SaveLoadManager::GetCurrentProfile);
}
QUORVEL_REGISTER(SaveLoadManager);

// Profile 3 with the key "volume" gives "gamedata:03:volume". Stored records are found by this
// text alone, so another format would no longer reach them.
std::string SaveLoadManager::GetKeyName(int profile, std::string_view key) {
  return fmt::format("gamedata:{:02}:{}", profile, key);
}

void SaveLoadManager::Awake() {
  savesData.profiles = ReadStored<SavesData::Profiles>(SavesData::STORE_KEYFMT);
  if (!Scene::Open().empty()) scenesData_.mainScene = Scene::Active().name;
  Scenes::OnLoaded().Listen(*this, [this](Scene& scene, LoadSceneMode mode) { scenesData_.Add(scene.name, mode); });
  Scenes::OnUnloaded().Listen(*this, [this](const std::string& name) { scenesData_.Remove(name); });
}

// The new profile is in place before the event, so a listener that asks for the current profile
// gets the new one. Setting the same profile again raises nothing.
void SaveLoadManager::SetCurrentProfile(int profile) {
  const int previous = std::exchange(activeProfile_, profile);
  if (previous != profile) eventOnChangeProfile.Raise(previous, profile);
}

SaveLoadManager::Storage& SaveLoadManager::Require(std::string name) {
  if (const auto found = byName_.find(name); found != byName_.end()) return *found->second;
  Storage& entry = storage_.emplace_back(Storage{std::move(name)});
  // The key is a view into the entry's own name. It stays valid because entries are never erased
  // and a deque does not move its elements when it grows at the end.
  byName_.emplace(entry.name, &entry);
  return entry;
}

void SaveLoadManager::DropRecords() {
  for (Storage& entry : storage_) entry.record = {};
}

void SaveLoadManager::Initialize(IGameSave& gameSave, int priority, bool limitOnLoad) {
  Storage& entry = Require(gameSave.GetUniqueName());
  entry.owner = dynamic_cast<Component&>(gameSave);
  entry.target = &gameSave;
  entry.priority = priority;
  // Registered during a load, the saveable is left for `RestoreSaveables` to reset and fill.
  entry.isOutdated = isLoading_;
  if (limitOnLoad) return;

  // A record left by a predecessor of the same name is newer than the stored one, so it goes
  // first; the store is read only without one.
  if (const SaveRecord waiting = entry.record) {
    Guarded(*entry.owner, [&] { gameSave.GiveRecord(waiting); });
  } else if (isProfileLoaded_ && !isLoading_) {  // A load under way comes round to it.
    LoadItem(entry, activeProfile_);
  }
}

// What a load tears down holds the state that the player has just given up. Kept, that would come back with its scene
// and go into the next save.
void SaveLoadManager::OnDestroyIGameSave(IGameSave& gameSave) {
  if (isLoading_) return;
  if (SaveRecord record = gameSave.TakeRecord()) Require(gameSave.GetUniqueName()).record = std::move(record);
}

void SaveLoadManager::Request(Callback work) {
  requests_.push_back(std::move(work));
  RunRequests();
}

// Recursive rather than a loop, so that saves and loads which ask for each other without end meet the depth limit.
void SaveLoadManager::RunRequests() {
  // Whatever is under way picks the queue up again: a save through the call after `work()`, a load
  // at the end of its routine.
  if (isSaving_ || isLoading_ || requests_.empty()) return;
  const DepthGuard guard("saves and loads");
  if (!guard) return requests_.clear();
  // Taken off the queue before it runs, since the work may itself add requests or run them.
  const Callback work = std::move(requests_.front());
  requests_.pop_front();
  work();
  RunRequests();
}

void SaveLoadManager::Save(int profile, Callback alongside) {
  Request([this, profile, alongside = std::move(alongside)] { SaveNow(profile, alongside); });
}

void SaveLoadManager::SaveNow(int profile, const Callback& alongside) {
  const SavesData before = savesData;
  isSaving_ = true;
  savesData.OnSave(profile);
  onSave.Raise(profile);
  SetCurrentProfile(profile);
  try {
    Changes changes = CollectRecords(profile);
    // `DeleteNow` finds a profile's records through this index. It is updated before its own key
    // joins the changes, and deletion adds that key separately.
    KeysData index = ReadStored<KeysData>(KeysData::GetKey(profile));
    index.Update(changes);
    changes.push_back({KeysData::GetKey(profile), ToRecordText(index)});
    Store(std::move(changes), savesData, alongside);
  } catch (const std::exception& error) {
    savesData = before;
    LogError("Profile {} was not saved: {}", profile, error.what());
  }
  isSaving_ = false;
}

Changes SaveLoadManager::CollectRecords(int profile) {
  Changes changes;
  if (DatabaseGeneral::Load()->saveScenes) {
    changes.push_back({GetKeyName(profile, ScenesData::kUniqueName), ToRecordText(scenesData_)});
  }
  // Goes by index because `TakeRecord` runs foreign code, and an entry added meanwhile would
  // invalidate iterators.
  for (size_t i = storage_.size(); i-- > 0;) {
    Storage& entry = storage_[i];
    // A living saveable refreshes its record. One that is gone, or gives none, is saved with the
    // record kept earlier, which is how scenes that are not open stay in the profile.
    if (SaveRecord record = entry.owner ? entry.target->TakeRecord() : SaveRecord()) entry.record = record;
    if (entry.record) changes.push_back({GetKeyName(profile, entry.name), entry.record.ToText()});
  }
  return changes;
}

void SaveLoadManager::Load(int profile, Callback callback) {
  Request([this, profile, callback] {
    StartRoutine(CoroutineLoad(profile, DatabaseGeneral::Load()->saveScenes, callback));
  });
}

void SaveLoadManager::LoadIntoOpenScenes(int profile, Callback callback) {
  Request([this, profile, callback] { StartRoutine(CoroutineLoad(profile, false, callback)); });
}

void SaveLoadManager::StartAfresh() {
  Request([this] {
    DropRecords();
    // Cleared before the resets, so that a saveable which registers during them does not read the
    // old profile.
    isProfileLoaded_ = false;
    for (size_t i = 0; i < storage_.size(); ++i) {
      const Storage& entry = storage_[i];
      if (entry.owner) Guarded(*entry.owner, [&] { entry.target->ResetData(); });
    }
  });
}

void SaveLoadManager::ChangeStore() {
  Request([this] {
    DropRecords();
    isProfileLoaded_ = false;
    savesData.profiles = ReadStored<SavesData::Profiles>(SavesData::STORE_KEYFMT);
  });
}

bool SaveLoadManager::LoadLast(Callback callback) {
  // Profile 0 is a valid answer; only a negative number means that there is none.
  const int profile = savesData.GetLastSave();
  if (profile >= 0) Load(profile, std::move(callback));
  return profile >= 0;
}

Routine SaveLoadManager::CoroutineLoad(int profile, bool opensScenes, Callback callback) {
  // Set before the first yield, so that requests wait and saveables torn down with their scenes
  // hand nothing over.
  isLoading_ = true;
  SetCurrentProfile(profile);
  DropRecords();
  for (Storage& entry : storage_) entry.isOutdated = true;

  ScenesData saved;
  if (opensScenes) saved = ReadStored<ScenesData>(GetKeyName(profile, ScenesData::kUniqueName));
  // A main scene with two additive ones takes three frames, and a scene that fails to load takes
  // none. If the main scene is missing or fails, the additive ones are not tried.
  if (!saved.mainScene.empty() && Scenes::Load(saved.mainScene)) {
    co_yield kNextFrame;
    for (const std::string& name : saved.additiveScenes) {
      if (Scenes::Load(name, LoadSceneMode::Additive)) co_yield kNextFrame;
    }
  }

  RestoreSaveables(profile);
  // Lowered before the event and the callback, so that a save or load asked for there can start at
  // once.
  isLoading_ = false;
  isProfileLoaded_ = true;
  onLoad.Raise(profile);
  if (callback) Guarded(*this, callback);
  RunRequests();
}

void SaveLoadManager::RestoreSaveables(int profile) {
  // A saveable may bring others into being as it loads. They get their turn in the next round.
  constexpr int kMaxRounds = 8;
  for (int round = 0; round < kMaxRounds; ++round) {
    std::vector<Storage*> due;
    for (Storage& entry : storage_) {
      if (entry.owner && entry.isOutdated) due.push_back(&entry);
    }
    if (due.empty()) return;
    // Stable, so equal priorities keep the order of registration: entries with 5, 0 and 5 are
    // served second, first and third.
    std::stable_sort(due.begin(), due.end(), [](Storage* a, Storage* b) { return a->priority < b->priority; });
    for (Storage* entry : due) {
      // Cleared first: if the reset or the load registers this name again, `Initialize` sets it
      // anew and the next round serves it.
      entry->isOutdated = false;
      if (Guarded(*entry->owner, [&] { entry->target->ResetData(); })) LoadItem(*entry, profile);
    }
  }
}

void SaveLoadManager::LoadItem(Storage& entry, int profile) {
  const SaveRecord record = ReadStored(GetKeyName(profile, entry.name), entry.target->GetSaveDataType());
  if (record) Guarded(*entry.owner, [&] { entry.target->GiveRecord(record); });
}

void SaveLoadManager::DeleteProfile(int profile) {
  Request([this, profile] { DeleteNow(profile); });
}

void SaveLoadManager::DeleteNow(int profile) {
  Changes changes;
  for (std::string& key : ReadStored<KeysData>(KeysData::GetKey(profile)).keys) changes.push_back({std::move(key)});
  changes.push_back({KeysData::GetKey(profile)});
  // Changed as a copy, so a failed store leaves the list in memory matching what is stored.
  SavesData remaining = savesData;
  remaining.profiles.Remove(profile);
  try {
    Store(std::move(changes), remaining);
  } catch (const std::exception& error) {
    return LogError("Profile {} was not deleted: {}", profile, error.what());
  }
  savesData = std::move(remaining);
  // Otherwise the deleted profile's records would go to saveables that register later, and into
  // the next save.
  if (profile == activeProfile_) DropRecords();
}

}  // namespace quorvel
