#pragma once

#include <span>
#include <string>

#include "engine/storage/key_value_store.h"

struct sqlite3;

namespace quorvel {

/// The SQLite file behind a `KeyValueStore`. Several instances of the game may have it open at once.
class StoreFile {
public:
  struct Change {
    std::string_view key;
    const StoredValue* value;  ///< Null deletes the key.
  };

  explicit StoreFile(std::string path) : path_(std::move(path)) {}
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;
  ~StoreFile() { Close(); }

  /// Opens the file and returns what can be had from it, logging whatever is wrong.
  StoredValues Load();

  /// Replaces `values` with the file's; a failure leaves them alone.
  bool Read(StoredValues& values);

  /// One transaction. When this returns true it is in the file, where the end of the program does not undo it; with
  /// `durable`, it is on the disk itself, with every write before it.
  bool Write(std::span<const Change> changes, bool durable);

  /// Waits until every write so far is on the disk itself.
  void Sync();

  /// Whether another instance may have written since the last `Read`.
  bool ChangedElsewhere();

  /// Why the last `Write` failed, as a line for the log.
  std::string Failure() const;

private:
  bool Connect(bool readOnly = false);
  void Close();
  bool IsUnreadable() const;
  void SetAside();
  bool Execute(const char* sql);
  bool WaitsForDisk(bool durable);
  bool WriteRows(std::span<const Change> changes);
  int DataVersion();
  bool Check(int status);

  std::string path_;
  sqlite3* database_ = nullptr;
  int readVersion_ = -1;
  bool isDurable_ = true;  ///< Whether a commit waits until it is on the disk.
  int failureCode_ = 0;
  std::string failure_;
};

}  // namespace quorvel
