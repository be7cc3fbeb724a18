#pragma once

namespace quorvel {

/// Saved games hold these as numbers: add new languages at the end.
// clang-format off
enum class SystemLanguage {
  English, Spanish, French, German, Italian, Portuguese, Dutch, Swedish, Norwegian, Danish, Finnish, Icelandic,
  Polish, Czech, Slovak, Slovenian, Croatian, Serbian, Bulgarian, Russian, Ukrainian, Lithuanian, Latvian, Estonian,
  Hungarian, Romanian, Greek, Catalan, Turkish, Arabic, Hebrew, Persian, Hindi, Bengali, Thai, Vietnamese, Indonesian,
  Malay, Japanese, Korean, ChineseSimplified, ChineseTraditional,
  Unknown,
};
// clang-format on
static_assert(static_cast<int>(SystemLanguage::Unknown) == 42);

}  // namespace quorvel
