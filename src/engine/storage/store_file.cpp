/*
 * Stores the key-value pairs as rows of one SQLite table in write-ahead log mode. Load connects
 * and reads; it renames a file that is itself at fault, and falls back to a read-only look at one
 * that merely cannot be used normally. Write puts its changes into one transaction and closes the
 * connection on failure, so that the next call connects again. Check keeps the last error for
 * Failure and IsUnreadable, and the data version noted by Read lets ChangedElsewhere notice
 * commits of other connections.
 */
#include "engine/storage/store_file.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "engine/base/log.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

/// How long to wait for another instance's transaction.
constexpr int kBusyMilliseconds = 500;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The result is null when the SQL cannot be compiled. Statements must be gone before Close,
// because sqlite3_close refuses to close a connection that still has some; those of WriteRows end
// with it, before Write closes.
Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLITE_STATIC means that SQLite makes no copy, so the text must outlive the step that uses it.
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* statement, int index, const StoredValue& value) {
  if (const auto* whole = std::get_if<int>(&value)) {
    sqlite3_bind_int(statement, index, *whole);
  } else if (const auto* real = std::get_if<float>(&value)) {
    sqlite3_bind_double(statement, index, *real);
  } else {
    BindText(statement, index, std::get<std::string>(value));
  }
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // The explicit length keeps zero bytes inside the text. It is asked for after
  // sqlite3_column_text, so it counts the bytes of the UTF-8 form.
  return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

StoredValue ColumnValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(statement, column);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
    case SQLITE_NULL: return std::nanf("");  // That is how SQLite keeps not-a-number.
    default: return ColumnText(statement, column);
  }
}

std::string FileUri(std::string_view path) {
  std::string uri = "file:";
  // Encoding each byte keeps characters such as '?' (%3F) or '#' (%23) in a path from being read
  // as parts of the URI. The cast matters for bytes above 0x7F, which a signed char would print as
  // negative numbers.
  for (const char c : path) uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
  return uri;
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

}  // namespace

StoredValues StoreFile::Load() {
  StoredValues values;
  if (Connect() && Read(values)) return values;

  // After setting the file aside there is no connection, so the store starts empty and the next
  // Write creates a new file.
  if (IsUnreadable()) {
    SetAside();
  } else {
    LogError("{}", Failure());
    // A read-only folder or a full disk still has the player's saves.
    Close();
    if (Connect(/*readOnly=*/true)) Read(values);
    // Write reuses an open connection, and this one cannot write. Once it is closed, the next
    // Write tries a normal connection again.
    Close();
  }
  return values;
}

bool StoreFile::Read(StoredValues& values) {
  // Taken before the rows: if another instance commits in between, the older number is kept and
  // the next check asks for another Read. Taken afterwards, it could hide that commit.
  const int version = DataVersion();
  const Statement select = Prepare(database_, "SELECT key, value FROM settings");
  if (!select) return Check(sqlite3_errcode(database_));

  // Gathered apart, so that an error halfway leaves the caller's values whole.
  StoredValues read;
  int status;
  while ((status = sqlite3_step(select.get())) == SQLITE_ROW) {
    read.emplace(ColumnText(select.get(), 0), ColumnValue(select.get(), 1));
  }
  if (!Check(status)) return false;
  values = std::move(read);
  readVersion_ = version;
  return true;
}

bool StoreFile::Write(std::span<const Change> changes, bool durable) {
  // The order counts. SQLite does not let the synchronous setting change inside a transaction, so
  // it comes before BEGIN; IMMEDIATE takes the write lock at the start, which puts the wait for
  // another writer before the first row.
  if ((database_ || Connect()) && WaitsForDisk(durable) && Execute("BEGIN IMMEDIATE") && WriteRows(changes) &&
      Execute("COMMIT")) {
    return true;
  }
  // Closing rolls back, and lets the next write start afresh.
  Close();
  return false;
}

bool StoreFile::WriteRows(std::span<const Change> changes) {
  // REPLACE overwrites the old row because key is the table's primary key.
  const Statement replace = Prepare(database_, "REPLACE INTO settings (key, value) VALUES (?, ?)");
  if (!replace) return Check(sqlite3_errcode(database_));
  const Statement erase = Prepare(database_, "DELETE FROM settings WHERE key = ?");
  if (!erase) return Check(sqlite3_errcode(database_));

  for (const Change& change : changes) {
    sqlite3_stmt* statement = change.value ? replace.get() : erase.get();
    BindText(statement, 1, change.key);
    if (change.value) BindValue(statement, 2, *change.value);
    if (!Check(sqlite3_step(statement))) return false;
    // A statement that has been stepped must be reset before new values can be bound to it.
    sqlite3_reset(statement);
  }
  return true;
}

// A checkpoint waits for the log, then for the file that it copies the log into.
void StoreFile::Sync() {
  if (database_) sqlite3_wal_checkpoint_v2(database_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

// In the log's mode, a commit that does not wait is still written to the file, and the system keeps it when the
// program ends; only a failure of the system or of the power can lose it.
bool StoreFile::WaitsForDisk(bool durable) {
  if (isDurable_ == durable) return true;
  if (!Execute(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL")) return false;
  isDurable_ = durable;
  return true;
}

// SQLite's data version changes when another connection commits, not for commits of this one.
// After Close, readVersion_ is -1, so a new connection counts as changed until it has been read.
bool StoreFile::ChangedElsewhere() { return !database_ || DataVersion() != readVersion_; }

std::string StoreFile::Failure() const { return fmt::format("{}: cannot save: {}", path_, failure_); }

bool StoreFile::Connect(bool readOnly) {
  const std::string uri = FileUri(path_) + (readOnly ? "?immutable=1" : "");
  const int access = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  // Even a failed open usually leaves a handle. Check takes the message from it and Close must
  // release it, so callers follow a failed Connect with Close.
  if (!Check(sqlite3_open_v2(uri.c_str(), &database_, access | SQLITE_OPEN_URI, nullptr))) return false;
  sqlite3_busy_timeout(database_, kBusyMilliseconds);
  return readOnly || Execute(
                         "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                         "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value)");
}

void StoreFile::Close() {
  sqlite3_close(database_);
  database_ = nullptr;
  readVersion_ = -1;
  isDurable_ = true;
}

/// Tells a file that is at fault from one that is only locked, or lies where nothing can be written.
bool StoreFile::IsUnreadable() const {
  // SQLITE_ERROR belongs here because a settings table without the expected columns makes the
  // SELECT fail with it.
  if (failureCode_ == SQLITE_NOTADB || failureCode_ == SQLITE_CORRUPT || failureCode_ == SQLITE_ERROR) return true;
  std::error_code ignored;
  return Exists(path_) && (access(path_.c_str(), R_OK) != 0 || !fs::is_regular_file(path_, ignored));
}

void StoreFile::SetAside() {
  // Closing the last connection would normally copy the log into the database and delete it.
  // Switched off, this leaves both as they were found, to be moved together.
  sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Close();

  std::string aside = path_ + ".unreadable";
  // Earlier copies are kept: if "x.unreadable" is taken, the next names are "x.unreadable-2" and
  // "x.unreadable-3".
  for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.unreadable-{}", path_, number);
  std::error_code error;
  fs::rename(path_, aside, error);
  if (error) {
    LogError("{}: cannot be read ({}), nor set aside ({})", path_, failure_, error.message());
    return;
  }
  // SQLite finds the log by the database's name, so it has to move along; left behind, it would
  // lie beside the new file. A companion that does not exist only sets error, which is not looked
  // at again.
  for (const char* companion : {"-wal", "-shm"}) fs::rename(path_ + companion, aside + companion, error);
  LogError("{}: cannot be read ({}); it is kept as {}", path_, failure_, aside);
}

bool StoreFile::Execute(const char* sql) { return Check(sqlite3_exec(database_, sql, nullptr, nullptr, nullptr)); }

int StoreFile::DataVersion() {
  const Statement query = Prepare(database_, "PRAGMA data_version");
  // A query that failed to compile is null, for which sqlite3_step reports an error, so the result
  // is 0.
  return sqlite3_step(query.get()) == SQLITE_ROW ? sqlite3_column_int(query.get(), 0) : 0;
}

bool StoreFile::Check(int status) {
  if (status == SQLITE_OK || status == SQLITE_DONE) return true;
  failureCode_ = status;
  // Copied at once, since later calls on the connection replace the message. A success leaves the
  // earlier failure in place.
  failure_ = sqlite3_errmsg(database_);
  return false;
}

}  // namespace quorvel
