/*
 * Turns a LocString into what is shown: GetText fetches the translation, then PostProcessContent
 * resolves written escapes and applies the letter case. First-letter and title case work on
 * decoded characters rather than bytes, so a letter of several bytes is changed whole.
 */
#include "core/localization/loc_string.h"

#include "core/localization/localization_manager.h"
#include "engine/base/format.h"
#include "engine/base/utf8.h"

namespace quorvel {
namespace {

std::string FirstUppercase(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  // Skips leading signs and digits: "(hello)" becomes "(Hello)".
  const auto first = std::find_if(characters.begin(), characters.end(), IsLetter);
  if (first != characters.end()) *first = ToUpper(*first);
  return EncodeUtf8(characters);
}

/// A word written wholly in capitals stays so.
std::string TitleCase(std::string_view text) {
  // Digits and apostrophes stay inside a word, so "don't" gives "Don't" and not "Don'T".
  const auto continuesWord = [](char32_t c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '\'' || c == U'’'; };
  std::u32string characters = DecodeUtf8(text);
  const auto end = characters.end();
  for (auto word = characters.begin(); (word = std::find_if(word, end, IsLetter)) != end;) {
    const auto wordEnd = std::find_if_not(word, end, continuesWord);
    // Holds when some character still has a capital form: "hELLO" becomes "Hello", while "NASA"
    // has none and is left.
    if (std::any_of(word, wordEnd, [](char32_t c) { return ToUpper(c) != c; })) {
      *word = ToUpper(*word);
      std::transform(word + 1, wordEnd, word + 1, [](char32_t c) { return ToLower(c); });
    }
    word = wordEnd;
  }
  return EncodeUtf8(characters);
}

std::string PostProcessContent(std::string text, LocString::PostProcess postProcess) {
  // Escapes go before the case change; AllUppercase would turn a written \n into \N, which would
  // no longer be found.
  ReplaceAll(text, "\\n", "\n");
  ReplaceAll(text, "\\\"", "\"");
  switch (postProcess) {
    case LocString::PostProcess::FirstUppercase: return FirstUppercase(text);
    case LocString::PostProcess::TitleCase: return TitleCase(text);
    case LocString::PostProcess::AllUppercase: return ToUpper(text);
    case LocString::PostProcess::AllLowercase: return ToLower(text);
    default: return text;
  }
}

}  // namespace

void LocString::Describe(TypeBuilder<LocString>& type) {
  type.Field("content", &LocString::content)
      .Field("postProcess", &LocString::postProcess)
      .Field("translationID", &LocString::translationID)
      .ShortForm([](LocString& self, const Json& json, Reader&) {
        // Assigning the string builds a new LocString, so postProcess and translationID return to
        // their defaults.
        if (json.IsString()) self = json.AsString();
        return json.IsString();
      });
}

std::string LocString::GetText() const {
  if (content.empty()) return {};
  const auto manager = LocalizationManager::Instance();  // Gone while the game quits.
  return PostProcessContent(manager ? manager->Translate(*this) : content, postProcess);
}

}  // namespace quorvel
