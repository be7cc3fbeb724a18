#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/ui/text/font.h"

namespace quorvel {

struct TextStyle {
  FontStyle fontStyle = FontStyle::Normal;
  float size = 0;
  std::optional<Color> color;  ///< Without one, the label's.
};

/// The bytes [begin, end) of a text, all in one style.
struct TextRun {
  size_t begin = 0;
  size_t end = 0;
  TextStyle style;
};

/// Splits `text` at the tags <b>, <i>, <size=N> and <color=#rrggbb[aa]> (or a colour's name) and their closing tags.
/// Anything else between angle brackets is text.
void ParseRichText(std::string_view text, const TextStyle& base, std::vector<TextRun>& runs);

}  // namespace quorvel
