#pragma once

#include <unordered_map>

#include "core/localization/loc_string.h"
#include "core/services/database.h"
#include "engine/base/system_language.h"

namespace quorvel {

class DatabaseLocalization final : public IDatabase {
public:
  struct TranslationLanguage {
    SystemLanguage language = SystemLanguage::Unknown;
    std::string updateDate;

    static void Describe(TypeBuilder<TranslationLanguage>& type);
  };

  struct TranslationContent {
    SystemLanguage language = SystemLanguage::Unknown;
    std::string text;

    static void Describe(TypeBuilder<TranslationContent>& type);
  };

  struct TranslationStrings {
    int key = 0;
    std::string placeholder;  ///< Reminds translators of the original.
    std::vector<TranslationContent> content;

    static void Describe(TypeBuilder<TranslationStrings>& type);
  };

  std::vector<TranslationLanguage> languages;       ///< The first is the main language.
  std::vector<TranslationStrings> translationList;  ///< Where a key or a language is repeated, the first counts.

  static void Describe(TypeBuilder<DatabaseLocalization>& type);
  static Handle<DatabaseLocalization> Load() { return LoadDatabase<DatabaseLocalization>(); }

  /// `Unknown` when there are no languages.
  SystemLanguage GetMainLanguage() const;
  bool HasLanguage(SystemLanguage language) const;

  /// The text's own content, with a warning, where a translation is missing. `Unknown` stands for the main language.
  const std::string& GetText(const LocString& text, SystemLanguage language);

private:
  std::unordered_map<int, size_t> indexByKey_;  // Built on first use.
};

}  // namespace quorvel
