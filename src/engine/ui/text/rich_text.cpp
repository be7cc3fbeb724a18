/*
 * Turns marked-up text into runs of one style each. ParseRichText looks for bracketed pieces and
 * hands each to ApplyTag, which changes the current style and keeps a stack of open tags. A piece
 * that ApplyTag refuses stays in the text around it.
 */
#include "engine/ui/text/rich_text.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace quorvel {
namespace {

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"white", "#ffffff"}, {"black", "#000000"},  {"grey", "#808080"},   {"red", "#ff0000"},  {"green", "#00ff00"},
    {"blue", "#0000ff"},  {"yellow", "#ffff00"}, {"orange", "#ffa500"}, {"cyan", "#00ffff"},
};

// The whole value must be a number that fits 16 bits: "20" passes, while "", "12px" and "70000"
// fail.
bool ReadSize(std::string_view text, uint16_t& size) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  return error == std::errc() && end == text.data() + text.size();
}

std::optional<Color> ReadColor(std::string_view text) {
  for (const auto& [name, digits] : kColorNames) {
    if (text == name) return Color::FromHex(digits);
  }
  return Color::FromHex(text);
}

// The name is a view into the parsed text, so the stack must not outlive that text.
struct OpenTag {
  std::string_view name;
  TextStyle outerStyle;
};

/// False when `tag`, the text between two angle brackets, means nothing here.
bool ApplyTag(std::string_view tag, TextStyle& style, std::vector<OpenTag>& open) {
  if (tag.starts_with('/')) {
    // Just the innermost tag can be closed: in "<b><i>x</b>" the "</b>" stays text.
    if (open.empty() || open.back().name != tag.substr(1)) return false;
    style = open.back().outerStyle;
    open.pop_back();
    return true;
  }
  const size_t equals = std::min(tag.find('='), tag.size());
  const std::string_view name = tag.substr(0, equals);
  // Without an equals sign both minimums give the tag's length, so the value is empty.
  const std::string_view value = tag.substr(std::min(equals + 1, tag.size()));
  TextStyle inner = style;
  if (tag == "b" || tag == "i") {
    const FontStyle added = tag == "b" ? FontStyle::Bold : FontStyle::Italic;
    // The styles work as bits: Bold (1) with Italic (2) gives BoldAndItalic (3).
    inner.fontStyle = static_cast<FontStyle>(static_cast<int>(style.fontStyle) | static_cast<int>(added));
  } else if (uint16_t size = 0; name == "size" && ReadSize(value, size)) {
    inner.size = size;
  } else if (const std::optional<Color> color = ReadColor(value); name == "color" && color) {
    inner.color = color;
  } else {
    return false;
  }
  open.push_back({name, std::exchange(style, inner)});
  return true;
}

}  // namespace

void ParseRichText(std::string_view text, const TextStyle& base, std::vector<TextRun>& runs) {
  std::vector<OpenTag> open;
  TextStyle style = base;
  size_t begin = 0;
  for (size_t tag = text.find('<'); tag != text.npos; tag = text.find('<', tag + 1)) {
    const size_t close = text.find_first_of("<>", tag + 1);
    if (close == text.npos || text[close] == '<') continue;
    // ApplyTag changes `style` in place, but the text ahead of the tag still needs the old one.
    // "a<b>c</b>" gives [0, 1) in the base style and [4, 5) in bold.
    const TextStyle before = style;
    if (!ApplyTag(text.substr(tag + 1, close - tag - 1), style, open)) continue;
    if (tag > begin) runs.push_back({begin, tag, before});
    begin = close + 1;
  }
  if (begin < text.size()) runs.push_back({begin, text.size(), style});
}

}  // namespace quorvel
