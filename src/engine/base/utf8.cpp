/*
 * Decodes, encodes, classifies and trims UTF-8 text on top of utf8proc. Counting, decoding,
 * trimming and case mapping loop on PopCharacter, which shortens the view it is given, so they end
 * when the view is empty. A malformed byte comes out of it as U+FFFD and not as an error;
 * IsValidUtf8 is the one to ask whether a text is well formed.
 */
#include "engine/base/utf8.h"

#include <utf8proc.h>

namespace quorvel {
namespace {

/// The length in bytes of the first character; negative when it is malformed.
utf8proc_ssize_t Peek(std::string_view text, utf8proc_int32_t& character) {
  return utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
}

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
  std::string mapped;
  // Only a first guess: a mapped character may take more or fewer bytes than the one it replaces,
  // and a malformed byte grows to the three of U+FFFD.
  mapped.reserve(text.size());
  while (!text.empty()) AppendCharacter(mapped, map(PopCharacter(text)));
  return mapped;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    utf8proc_int32_t character;
    const auto length = Peek(text, character);
    if (length < 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

char32_t PopCharacter(std::string_view& text) {
  utf8proc_int32_t character;
  const auto length = Peek(text, character);
  // Dropping one byte on malformed input keeps the loops moving: 'a', the byte 0xFF and 'b' read
  // as three characters, the middle one U+FFFD.
  text.remove_prefix(length < 0 ? 1 : length);
  return length < 0 ? kReplacementCharacter : character;
}

void AppendCharacter(std::string& text, char32_t character) {
  utf8proc_uint8_t bytes[4];
  const auto length = utf8proc_encode_char(character, bytes);
  text.append(reinterpret_cast<const char*>(bytes), length);
}

size_t CountCharacters(std::string_view text) {
  size_t count = 0;
  for (; !text.empty(); ++count) PopCharacter(text);
  return count;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += PopCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) AppendCharacter(text, character);
  return text;
}

bool IsLetter(char32_t character) {
  const utf8proc_category_t category = utf8proc_category(character);
  // Relies on utf8proc numbering its letter categories in a row, from LU to LO.
  return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsWhiteSpace(char32_t character) {
  const utf8proc_category_t category = utf8proc_category(character);
  // Tab to carriage return are control characters by category, so they need a test of their own.
  return (character >= '\t' && character <= '\r') ||
         (category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP);
}

// The one mapping of the library that is not Unicode's simple one: "ß" has no capital of its own.
char32_t ToUpper(char32_t character) { return character == U'ß' ? character : utf8proc_toupper(character); }
char32_t ToLower(char32_t character) { return utf8proc_tolower(character); }
std::string ToUpper(std::string_view text) { return MapCharacters(text, ToUpper); }
std::string ToLower(std::string_view text) { return MapCharacters(text, ToLower); }

std::string_view Trim(std::string_view text) {
  const char* begin = nullptr;
  const char* end = nullptr;
  while (!text.empty()) {
    const char* at = text.data();
    if (IsWhiteSpace(PopCharacter(text))) continue;
    if (!begin) begin = at;
    end = text.data();
  }
  // Text of white space alone never sets begin; by then the view is used up, so the result is
  // empty.
  return begin ? std::string_view(begin, end) : text;
}

}  // namespace quorvel
