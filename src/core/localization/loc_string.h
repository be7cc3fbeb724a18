#pragma once

#include "engine/scene/describe.h"

namespace quorvel {

/// A text that players read. Content may write just the text.
struct LocString {
  enum class PostProcess { None, FirstUppercase, TitleCase, AllUppercase, AllLowercase };

  std::string content;  ///< In the main language.
  PostProcess postProcess = PostProcess::None;
  int translationID = 0;  ///< Its key in the localisation database; 0 for none.

  LocString() = default;
  LocString(std::string content) : content(std::move(content)) {}
  LocString(const char* content) : content(content) {}

  static void Describe(TypeBuilder<LocString>& type);

  /// In the current language, or in the main one where there is no translation.
  std::string GetText() const;
};

}  // namespace quorvel
