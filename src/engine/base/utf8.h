#pragma once

#include <string>
#include <string_view>

namespace quorvel {

/// What a byte that is not UTF-8 reads as.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsValidUtf8(std::string_view text);

/// Takes the first character off a text that is not empty.
char32_t PopCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);
size_t CountCharacters(std::string_view text);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

bool IsLetter(char32_t character);
bool IsWhiteSpace(char32_t character);

/// Case changes go character by character and are the same in every language.
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Without the white space at both ends.
std::string_view Trim(std::string_view text);

}  // namespace quorvel
