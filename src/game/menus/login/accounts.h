#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

/// Local accounts. One exists when a file does whose name holds the user name and a hash of the password:
/// `<data folder>/Accounts\<obfuscator><name><hash><obfuscator>.json`, with the backslash on every system. Its
/// progress is kept beside it, in `progress.db` of the folder with the file's name less ".json".
///
/// Each of these raises `Error` when the password cannot be hashed, as on a device short of memory.
class Accounts {
public:
  explicit Accounts(std::string obfuscator) : obfuscator_(std::move(obfuscator)) {}

  /// False for an empty field, for a name that cannot be part of a file's, and when the file cannot be written. The
  /// account's file of the earlier form, if any, is removed; an account that signs up again keeps its progress.
  bool Create(std::string_view name, std::string_view password) const;
  /// Also knows the earlier files, which have the password itself in place of its hash.
  bool Exists(std::string_view name, std::string_view password) const;

  /// False for an account that does not exist. Otherwise the account's store holds the player's progress from now on.
  /// An account made before accounts kept their progress apart takes a copy of what the device kept for all of them;
  /// an earlier file is written anew in the hashed form, and removed.
  bool LogIn(std::string_view name, std::string_view password) const;

private:
  bool AcceptsName(std::string_view name) const;
  /// The file of the earlier form, when it could be one; it may not exist.
  std::optional<std::string> EarlierPath(std::string_view name, std::string_view password) const;
  /// Its file, once a file of the hashed form holds the account.
  void RemoveEarlier(std::string_view name, std::string_view password) const;
  bool Write(const std::string& path) const;
  std::string Hash(std::string_view name, std::string_view password) const;
  std::string FileName(std::string_view name, std::string_view secret) const;
  std::string PathOf(std::string_view name, std::string_view secret) const;

  std::string obfuscator_;
};

}  // namespace quorvel
