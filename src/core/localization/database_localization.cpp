/*
 * Finds the translation of a text by its numeric key and then by language. GetText first rules out
 * texts that need no lookup, then uses an index from key to position that it builds on the first
 * real lookup and keeps. A failed lookup ends in the text's own content, so callers still get
 * something to show.
 */
#include "core/localization/database_localization.h"

namespace quorvel {

void DatabaseLocalization::TranslationLanguage::Describe(TypeBuilder<TranslationLanguage>& type) {
  type.Field("language", &TranslationLanguage::language).Field("updateDate", &TranslationLanguage::updateDate);
}

void DatabaseLocalization::TranslationContent::Describe(TypeBuilder<TranslationContent>& type) {
  type.Field("language", &TranslationContent::language).Field("text", &TranslationContent::text);
}

void DatabaseLocalization::TranslationStrings::Describe(TypeBuilder<TranslationStrings>& type) {
  type.Field("key", &TranslationStrings::key)
      .Field("placeholder", &TranslationStrings::placeholder)
      .Field("content", &TranslationStrings::content);
}

void DatabaseLocalization::Describe(TypeBuilder<DatabaseLocalization>& type) {
  type.Field("languages", &DatabaseLocalization::languages)
      .Field("translationList", &DatabaseLocalization::translationList);
}
QUORVEL_REGISTER(DatabaseLocalization);

SystemLanguage DatabaseLocalization::GetMainLanguage() const {
  return languages.empty() ? SystemLanguage::Unknown : languages.front().language;
}

bool DatabaseLocalization::HasLanguage(SystemLanguage language) const {
  return std::any_of(languages.begin(), languages.end(), [&](auto& entry) { return entry.language == language; });
}

// Returns a reference into the text or into translationList, so it lasts just as long as that
// string stays in place.
const std::string& DatabaseLocalization::GetText(const LocString& text, SystemLanguage language) {
  if (text.translationID == 0 || language == SystemLanguage::Unknown || language == GetMainLanguage()) {
    return text.content;
  }
  if (indexByKey_.empty()) {
    // emplace keeps the entry already there, so the first of two equal keys wins. Positions are
    // stored, so reordering translationList later would make them point at other entries.
    for (size_t i = 0; i < translationList.size(); ++i) indexByKey_.emplace(translationList[i].key, i);
  }
  const auto found = indexByKey_.find(text.translationID);
  if (found == indexByKey_.end()) {
    LogWarning("Can't find localization key {0}", text.translationID);
    return text.content;
  }
  for (const TranslationContent& translation : translationList[found->second].content) {
    if (translation.language == language) return translation.text;
  }
  LogWarning("Can't find localization language {0} for key {1}", EnumName(language), text.translationID);
  return text.content;
}

}  // namespace quorvel
