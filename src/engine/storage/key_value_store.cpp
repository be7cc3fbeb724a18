/*
 * Keeps all values in a map in memory and carries changes to a StoreFile in batches. Write alters
 * the map at once and notes in undo_ what the key held before; Save turns the noted keys into one
 * transaction. If that fails, Commit restores the old values, while Flush keeps the new ones and
 * remembers their keys in unsaved_. The frame hook flushes both the settings store and, once there
 * is one, the account's store.
 */
#include "engine/storage/key_value_store.h"

#include <filesystem>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/frame.h"
#include "engine/storage/store_file.h"

namespace quorvel {
namespace {

/// While writes go on, they wait for the disk at least this often.
constexpr int kFramesBetweenSyncs = 60;

PerRun<KeyValueStore> settingsStore;
PerRun<std::unique_ptr<KeyValueStore>> accountStore;

const FrameHook flush(FramePhase::Commit, [] {
  settingsStore->Flush();
  if (*accountStore) (*accountStore)->Flush();
});

const StoredValue* Find(const StoredValues& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

void Assign(StoredValues& values, const std::string& key, std::optional<StoredValue> value) {
  if (value) {
    values.insert_or_assign(key, std::move(*value));
  } else {
    values.erase(key);
  }
}

}  // namespace

KeyValueStore& SettingsStore() { return *settingsStore; }

// Fetch this anew after OpenProgressStore, which destroys the account store that it replaces.
KeyValueStore& ProgressStore() { return *accountStore ? **accountStore : *settingsStore; }

void OpenProgressStore(const std::string& path) {
  // The store reports a folder that could not be made.
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  auto store = std::make_unique<KeyValueStore>();
  store->Open(path);
  *accountStore = std::move(store);
}

KeyValueStore::KeyValueStore() = default;

KeyValueStore::~KeyValueStore() {
  Flush();
  // What is still here belongs to flushes that failed, so this is the last try.
  if (!unsaved_.empty()) Save(/*durable=*/true);
}

void KeyValueStore::Open(const std::string& path) {
  Flush();
  // These keys belong to the old file; left here, they would make the next save write them to the
  // new one.
  unsaved_.clear();
  unsyncedFrames_ = 0;  // The file that closes copies its log in, which waits for the disk.
  file_ = std::make_unique<StoreFile>(path);
  values_ = file_->Load();
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  // get_if gives null for a null pointer too, so a missing key and a value of another kind both
  // end at the fallback.
  const auto* value = std::get_if<std::string>(Find(values_, key));
  return value ? *value : std::string(fallback);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  const auto* value = std::get_if<int>(Find(values_, key));
  return value ? *value : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
  const auto* value = std::get_if<float>(Find(values_, key));
  return value ? *value : fallback;
}

void KeyValueStore::DeleteAll() {
  while (!values_.empty()) DeleteKey(values_.begin()->first);
}

void KeyValueStore::Write(std::string_view key, std::optional<StoredValue> value) {
  // Only the first write since the last commit records the old value: 5, then 7, then 9 leaves 5
  // here, and a key that was missing leaves an empty optional. The entry also owns a copy of the
  // key, which Assign needs: DeleteAll passes a view into the very map node that gets erased.
  const auto [entry, isFirst] = undo_.try_emplace(std::string(key));
  if (const StoredValue* old = Find(values_, key); isFirst && old) entry->second = *old;
  Assign(values_, entry->first, std::move(value));
}

bool KeyValueStore::Commit() {
  const bool saved = Save(/*durable=*/true);
  if (!saved) {
    LogError("{}", file_->Failure());
    for (auto& [key, old] : undo_) Assign(values_, key, std::move(old));
  }
  undo_.clear();
  return saved;
}

void KeyValueStore::Flush() {
  if (undo_.empty()) {
    // The writes of one interaction, such as a slider's drag, wait for the disk once it is over.
    if (unsyncedFrames_ > 0) Sync();
    return;
  }
  if (!Save(/*durable=*/false)) {
    // A slider writes in every frame; one line tells the story.
    if (unsaved_.empty()) LogError("{}", file_->Failure());
    for (const auto& [key, old] : undo_) unsaved_.insert(key);
  }
  undo_.clear();
  if (unsyncedFrames_ >= kFramesBetweenSyncs) Sync();
}

void KeyValueStore::Sync() {
  file_->Sync();
  unsyncedFrames_ = 0;
}

bool KeyValueStore::ChangesFile() const {
  for (const auto& [key, old] : undo_) {
    const StoredValue* now = Find(values_, key);
    // Compares with the state before the writes, so 5 to 7 and back to 5 costs no transaction, nor
    // does a key that was added and deleted again.
    if (now ? old != *now : old.has_value()) return true;
  }
  return !unsaved_.empty() || file_->ChangedElsewhere();
}

bool KeyValueStore::Save(bool durable) {
  // Without a file there is nothing to fail, so a store in memory counts as saved. A false result
  // therefore implies that file_ exists, and callers can ask it for the failure.
  if (!file_ || !ChangesFile()) return true;

  std::vector<StoreFile::Change> changes;
  changes.reserve(undo_.size() + unsaved_.size());
  // A key may be in both lists; both entries carry its present value, so the repetition does no
  // harm. The changes point into these containers, which must stay as they are until Write
  // returns.
  for (const std::string& key : unsaved_) changes.push_back({key, Find(values_, key)});
  for (const auto& [key, old] : undo_) changes.push_back({key, Find(values_, key)});
  if (!file_->Write(changes, durable)) return false;

  unsaved_.clear();
  unsyncedFrames_ = durable ? 0 : unsyncedFrames_ + 1;
  // Takes in what other instances wrote. This has to follow the write, since Read replaces the
  // whole map and would otherwise drop values that are not in the file yet.
  if (file_->ChangedElsewhere()) file_->Read(values_);
  return true;
}

}  // namespace quorvel
