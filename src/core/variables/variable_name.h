#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/codings.h"

namespace quorvel {

/// The name of a variable, or the name that a locator looks for: a text, read and written as one, that takes a new
/// version whenever it is given a new text. Copies keep the version with the text, so two names of one version hold
/// the same text, and a name that has been found to be another's takes its version: whoever found a variable by its
/// name can then tell that both names are still the same with one integer instead of the texts.
class VariableName {
public:
  VariableName() = default;
  VariableName(std::string text) : text_(std::move(text)), version_(++lastVersion_) {}
  VariableName(std::string_view text) : VariableName(std::string(text)) {}
  VariableName(const char* text) : VariableName(std::string(text)) {}

  VariableName(const VariableName&) = default;
  VariableName& operator=(const VariableName&) = default;
  // What is left behind is empty, as at first.
  VariableName(VariableName&& other) noexcept
      : text_(std::exchange(other.text_, {})), version_(std::exchange(other.version_, 0)) {}
  VariableName& operator=(VariableName&& other) noexcept {
    text_ = std::exchange(other.text_, {});
    version_ = std::exchange(other.version_, 0);
    return *this;
  }

  const std::string& Text() const { return text_; }
  operator const std::string&() const { return text_; }
  operator std::string_view() const { return text_; }

  /// Names of one version hold one text, and names of one text have one version once `SameAs` has compared them. 0 is
  /// the empty name that a new one has.
  std::uint64_t Version() const { return version_; }

  /// Whether the two hold one text. If they do, this one takes the other's version from then on.
  bool SameAs(const VariableName& other) const {
    if (version_ != other.version_) {
      if (text_ != other.text_) return false;
      version_ = other.version_;
    }
    return true;
  }

  friend bool operator==(const VariableName& name, std::string_view text) { return name.text_ == text; }

private:
  // Never reset, so that no version is used twice in a process.
  static inline std::uint64_t lastVersion_ = 0;

  std::string text_;
  mutable std::uint64_t version_ = 0;  // `SameAs` changes it only to the version of the same text.
};

template <>
struct Coding<VariableName> {
  static void Read(VariableName& name, const Json& json, Reader& reader) {
    std::string text;
    reader.Read(text, json);
    name = std::move(text);
  }
  static Json Write(const VariableName& name, Dialect dialect) { return ToJson(name.Text(), dialect); }
  static std::string Name() { return Coding<std::string>::Name(); }
};

}  // namespace quorvel
