/*
 * Decides which folder the game writes to. Open fixes it and opens the settings store there;
 * without that call, the first use of Path makes a scratch folder under the system's temporary
 * directory, which the destructor of Folders removes.
 */
#include "engine/storage/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/per_run.h"
#include "engine/storage/key_value_store.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

struct Folders {
  std::string current;
  std::string scratch;

  ~Folders() {
    std::error_code ignored;
    // Only a folder that Path made is named here, so one given to Open stays.
    if (!scratch.empty()) fs::remove_all(scratch, ignored);
  }
};

PerRun<Folders> folders;

}  // namespace

const std::string& DataFolder::Path() {
  if (folders->current.empty()) {
    std::string path = fs::temp_directory_path() / "quorvel-XXXXXX";
    // mkdtemp replaces the six X's in place, so path then holds the real name.
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
    folders->current = folders->scratch = path;
  }
  return folders->current;
}

void DataFolder::Open(std::string path) {
  // The store reports a folder that could not be made.
  std::error_code ignored;
  fs::create_directories(path, ignored);
  SettingsStore().Open(fs::path(path) / "settings.db");
  folders->current = std::move(path);
}

std::string DataFolder::UserDefault() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // XDG has relative values ignored, hence the test for a leading slash.
  if (dataHome && dataHome[0] == '/') return fs::path(dataHome) / "quorvel";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/quorvel";
}

}  // namespace quorvel
