#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace quorvel {

class StoreFile;

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// Texts, ints and floats under text keys. A write is visible at once, and reaches the file with the next commit:
/// all of that commit's writes, or none. Until it is opened, the store lives in memory alone.
class KeyValueStore {
public:
  KeyValueStore();
  ~KeyValueStore();

  /// Commits to the file in use, then takes the values of the one at `path`. A file that cannot be read is set aside
  /// under another name, with an error line, and the store starts empty.
  void Open(const std::string& path);

  /// `fallback` stands for a key that is missing or holds another kind of value.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  bool HasKey(std::string_view key) const { return values_.contains(key); }

  void SetString(std::string_view key, std::string value) { Write(key, std::move(value)); }
  void SetInt(std::string_view key, int value) { Write(key, value); }
  void SetFloat(std::string_view key, float value) { Write(key, value); }
  void SetValue(std::string_view key, StoredValue value) { Write(key, std::move(value)); }
  void DeleteKey(std::string_view key) { Write(key, std::nullopt); }
  void DeleteAll();
  const StoredValues& Values() const { return values_; }

  /// Commits now, for a caller that has to know. A failure is logged, and every write since the last `Commit` or
  /// `Flush` is taken back; `Flush` first to keep the writes of others out of that.
  [[nodiscard]] bool Commit();

  /// The commit at the end of each frame. After a failure, which is logged, the file is as it was but the writes
  /// stay visible and go along with the next commit, so the game can still be played on a full disk.
  ///
  /// Unlike `Commit`, it does not wait until its writes are on the disk itself, which takes long on a phone's memory:
  /// they are in the file, where the end of the program cannot undo them, and reach the disk once a frame writes
  /// nothing, or after a second of frames that all write.
  void Flush();

private:
  void Write(std::string_view key, std::optional<StoredValue> value);
  bool ChangesFile() const;
  bool Save(bool durable);
  void Sync();

  std::unique_ptr<StoreFile> file_;
  StoredValues values_;
  std::map<std::string, std::optional<StoredValue>, std::less<>> undo_;  ///< What keys held before recent writes.
  std::set<std::string> unsaved_;                                        ///< Keys of flushes that failed.
  int unsyncedFrames_ = 0;  ///< Frames whose writes may not be on the disk yet.
};

/// The device's store, in the data folder: the options that every player of the device shares.
KeyValueStore& SettingsStore();

/// The store of the player's progress: the account's that has logged in, or the device's until one has.
KeyValueStore& ProgressStore();

/// Keeps the player's progress in the store at `path` from now on, making its folder if need be.
void OpenProgressStore(const std::string& path);

}  // namespace quorvel
