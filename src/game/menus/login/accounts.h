#pragma once

#include <string>
#include <string_view>

namespace quorvel {

/// Local accounts. One exists when a file does whose name holds the user name and a hash of the password:
/// `<data folder>/Accounts\<obfuscator><name><hash><obfuscator>.json`, with the backslash on every system.
class Accounts {
public:
  explicit Accounts(std::string obfuscator) : obfuscator_(std::move(obfuscator)) {}

  /// False for an empty field, for a name that cannot be part of a file's, and when the file cannot be written.
  bool Create(std::string_view name, std::string_view password) const;
  /// Also knows the earlier files, which have the password itself in place of its hash.
  bool Exists(std::string_view name, std::string_view password) const;

private:
  bool AcceptsName(std::string_view name) const;
  std::string Hash(std::string_view name, std::string_view password) const;
  std::string FileName(std::string_view name, std::string_view secret) const;
  std::string PathOf(std::string_view name, std::string_view secret) const;

  std::string obfuscator_;
};

}  // namespace quorvel
