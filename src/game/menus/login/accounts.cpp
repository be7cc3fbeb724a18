#include "game/menus/login/accounts.h"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/key_value_store.h"
#include "game/menus/stored_keys.h"

namespace quorvel {
namespace {

// Stored names depend on these, so they are not the library's recommendations of the day.
constexpr size_t kHashBytes = 32;
constexpr size_t kHashDigits = 2 * kHashBytes;
constexpr unsigned kPasses = 2;
constexpr size_t kMemoryBytes = 64 << 20;

constexpr size_t kLongestFileName = 255;
constexpr std::string_view kFolder = "Accounts";
constexpr std::string_view kExtension = ".json";

bool IsFile(const std::string& path) {
  std::error_code unreadable;
  return std::filesystem::is_regular_file(path, unreadable);
}

bool StaysInFolder(std::string_view text) {
  constexpr char kBreaks[] = {'/', '\0', std::filesystem::path::preferred_separator};
  return text.find_first_of(kBreaks, 0, std::size(kBreaks)) == text.npos;
}

/// Whether the text could be a name followed by its hash, as anyone can read it in the folder.
bool EndsInHash(std::string_view text) {
  return text.size() > kHashDigits &&
         std::all_of(text.end() - kHashDigits, text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

/// The folder of the account's own progress; it is made when the account is.
std::filesystem::path ProgressFolder(std::string_view accountPath) {
  return accountPath.substr(0, accountPath.size() - kExtension.size());
}

/// Whether some account has yet to log in since accounts began to keep their progress apart.
bool AnyAccountWithoutFolder() {
  std::error_code unreadable;
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder::Path(), unreadable)) {
    const std::string path = entry.path().string();
    if (entry.path().filename().string().starts_with(std::string(kFolder) + '\\') && path.ends_with(kExtension) &&
        IsFile(path) && !std::filesystem::is_directory(ProgressFolder(path), unreadable)) {
      return true;
    }
  }
  return static_cast<bool>(unreadable);
}

/// Before accounts kept their progress apart, the device's store held the progress that all of its accounts shared.
/// Each of those accounts takes a copy when it first logs in, and the last one takes the progress away.
void CopyDevicesProgress() {
  KeyValueStore& device = SettingsStore();
  KeyValueStore& account = ProgressStore();
  device.Flush();
  std::vector<std::string> copied;
  for (const auto& [key, value] : device.Values()) {
    if (!IsProgressKey(key)) continue;
    account.SetValue(key, value);
    copied.push_back(key);
  }
  if (copied.empty()) return;
  if (!account.Commit()) {
    // The device keeps the progress; the account plays on with its copy, which goes along with a later write.
    for (const std::string& key : copied) account.SetValue(key, device.Values().at(key));
    return;
  }
  LogInfo("The account has its copy of the {} keys of progress that the device kept for all", copied.size());
  if (AnyAccountWithoutFolder()) return;
  for (const std::string& key : copied) device.DeleteKey(key);
  if (device.Commit()) LogInfo("The device no longer keeps progress of its own");
}

}  // namespace

bool Accounts::Create(std::string_view name, std::string_view password) const {
  if (!AcceptsName(name) || password.empty()) return false;
  const std::string path = PathOf(name, Hash(name, password));
  // An account that signs up again stays as it was: one of an earlier build has yet to take its copy of the device's
  // progress when it logs in.
  const std::optional<std::string> earlier = EarlierPath(name, password);
  const bool isNew = !IsFile(path) && !(earlier && IsFile(*earlier));
  if (!Write(path)) return false;
  RemoveEarlier(name, password);
  if (!isNew) return true;
  std::error_code failure;
  std::filesystem::create_directory(ProgressFolder(path), failure);
  if (failure) LogError("{}: cannot be made ({})", ProgressFolder(path).string(), failure.message());
  return true;
}

bool Accounts::Exists(std::string_view name, std::string_view password) const {
  if (!AcceptsName(name) || password.empty()) return false;
  if (IsFile(PathOf(name, Hash(name, password)))) return true;
  const std::optional<std::string> earlier = EarlierPath(name, password);
  return earlier && IsFile(*earlier);
}

bool Accounts::LogIn(std::string_view name, std::string_view password) const {
  if (!AcceptsName(name) || password.empty()) return false;
  const std::string path = PathOf(name, Hash(name, password));
  if (!IsFile(path)) {
    const std::optional<std::string> earlier = EarlierPath(name, password);
    if (!earlier || !IsFile(*earlier)) return false;
    Write(path);
  }
  // The earlier file keeps the account until the new one is written. An account that signed up again in an earlier
  // build has both.
  if (IsFile(path)) RemoveEarlier(name, password);
  std::error_code unknown;
  const std::filesystem::path folder = ProgressFolder(path);
  const bool isFirst = !std::filesystem::exists(folder, unknown) && !unknown;
  OpenProgressStore(folder / "progress.db");
  if (isFirst) CopyDevicesProgress();
  return true;
}

std::optional<std::string> Accounts::EarlierPath(std::string_view name, std::string_view password) const {
  if (!StaysInFolder(password) || EndsInHash(std::string(name).append(password))) return std::nullopt;
  return PathOf(name, password);
}

void Accounts::RemoveEarlier(std::string_view name, std::string_view password) const {
  const std::optional<std::string> earlier = EarlierPath(name, password);
  std::error_code failure;
  if (earlier && IsFile(*earlier)) std::filesystem::remove(*earlier, failure);
  // The earlier file's name holds the password, so the line names only its folder.
  if (failure)
    LogError("An account's file of the earlier form in {} cannot be removed ({})",
             std::filesystem::path(*earlier).parent_path().string(), failure.message());
}

bool Accounts::Write(const std::string& path) const {
  std::error_code failure;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), failure);
  std::ofstream(path) << R"({"passwordHash":"argon2id"})" << '\n';
  if (IsFile(path)) return true;
  LogError("The account cannot be written to {}", DataFolder::Path());
  return false;
}

bool Accounts::AcceptsName(std::string_view name) const {
  if (name.empty() || FileName(name, "").size() + kHashDigits > kLongestFileName) return false;
  const std::u32string characters = DecodeUtf8(name);
  return std::none_of(characters.begin(), characters.end(),
                      [](char32_t c) { return c == '/' || c == '\\' || c < ' ' || (c >= 0x7f && c < 0xa0); });
}

std::string Accounts::Hash(std::string_view name, std::string_view password) const {
  const std::string seasoning = obfuscator_ + std::string(name);
  unsigned char salt[crypto_pwhash_argon2id_SALTBYTES], hash[kHashBytes];
  if (sodium_init() < 0 ||
      crypto_generichash(salt, sizeof salt, reinterpret_cast<const unsigned char*>(seasoning.data()), seasoning.size(),
                         nullptr, 0) != 0 ||
      crypto_pwhash(hash, sizeof hash, password.data(), password.size(), salt, kPasses, kMemoryBytes,
                    crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw Error("the password cannot be hashed: {}", std::strerror(errno));
  }
  char digits[kHashDigits + 1];
  return sodium_bin2hex(digits, sizeof digits, hash, sizeof hash);
}

std::string Accounts::FileName(std::string_view name, std::string_view secret) const {
  return fmt::format("{0}\\{1}{2}{3}{1}{4}", kFolder, obfuscator_, name, secret, kExtension);
}

std::string Accounts::PathOf(std::string_view name, std::string_view secret) const {
  return DataFolder::Path() + '/' + FileName(name, secret);
}

}  // namespace quorvel
