#include "game/menus/login/accounts.h"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/storage/data_folder.h"

namespace quorvel {
namespace {

// Stored names depend on these, so they are not the library's recommendations of the day.
constexpr size_t kHashBytes = 32;
constexpr size_t kHashDigits = 2 * kHashBytes;
constexpr unsigned kPasses = 2;
constexpr size_t kMemoryBytes = 64 << 20;

constexpr size_t kLongestFileName = 255;
constexpr std::string_view kFolder = "Accounts";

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

}  // namespace

bool Accounts::Create(std::string_view name, std::string_view password) const {
  if (!AcceptsName(name) || password.empty()) return false;
  const std::string path = PathOf(name, Hash(name, password));
  std::error_code failure;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), failure);
  std::ofstream(path) << R"({"passwordHash":"argon2id"})" << '\n';
  if (IsFile(path)) return true;
  LogError("The account cannot be written to {}", DataFolder::Path());
  return false;
}

bool Accounts::Exists(std::string_view name, std::string_view password) const {
  if (!AcceptsName(name) || password.empty()) return false;
  if (IsFile(PathOf(name, Hash(name, password)))) return true;
  return StaysInFolder(password) && !EndsInHash(std::string(name).append(password)) && IsFile(PathOf(name, password));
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
    throw Error("the password cannot be hashed");
  }
  char digits[kHashDigits + 1];
  return sodium_bin2hex(digits, sizeof digits, hash, sizeof hash);
}

std::string Accounts::FileName(std::string_view name, std::string_view secret) const {
  return fmt::format("{0}\\{1}{2}{3}{1}.json", kFolder, obfuscator_, name, secret);
}

std::string Accounts::PathOf(std::string_view name, std::string_view secret) const {
  return DataFolder::Path() + '/' + FileName(name, secret);
}

}  // namespace quorvel
