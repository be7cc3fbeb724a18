/*
 * Shape turns text into a flat list of glyphs with scaled advances, each pointing to its run for
 * the style. BreakLines then walks that list, asking FindLineEnd for each line's end, and can be
 * repeated for other widths without shaping again. Shape itself ends with an unlimited break, so
 * Lines and Size describe that until BreakLines is called.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

namespace quorvel {
namespace {

using GlyphKind = TextLayout::Glyph::Kind;

/// A rectangle that was fitted to a text must hold it, whatever the rounding.
constexpr float kWidthTolerance = 0.01f;

// Looks at a character's first byte alone, so any character of several bytes counts as a mark and
// offers no break.
GlyphKind KindOf(char character) {
  switch (character) {
    case ' ':
    case '\t':
    case '\r': return GlyphKind::Blank;
    case '-': return GlyphKind::Hyphen;
    case '\n': return GlyphKind::NewLine;
    default: return GlyphKind::Mark;
  }
}

}  // namespace

void TextLayout::Shape(std::string_view text, const TextStyle& style, bool richText) {
  runs_.clear();
  glyphs_.clear();
  if (richText) {
    ParseRichText(text, style, runs_);
  } else {
    runs_.push_back({0, text.size(), style});
  }
  for (uint32_t index = 0; index < runs_.size(); ++index) {
    const TextRun& run = runs_[index];
    shaped_.clear();
    Font::Get(run.style.fontStyle).Shape(text, run.begin, run.end, shaped_);
    for (const ShapedGlyph& glyph : shaped_) {
      glyphs_.push_back({glyph.id, glyph.byte, index, KindOf(text[glyph.byte]), glyph.advance * run.style.size,
                         Vector2(glyph.offsetX, glyph.offsetY) * run.style.size});
    }
  }
  BreakLines(kInfinity, 1);
  naturalWidth_ = size_.x;
}

size_t TextLayout::FindLineEnd(size_t begin, float maxWidth) const {
  size_t lastBreak = begin;
  float pen = 0;
  for (size_t i = begin; i < glyphs_.size(); ++i) {
    const Glyph& glyph = glyphs_[i];
    if (glyph.kind == GlyphKind::NewLine) return i + 1;
    pen += glyph.advance;
    // Blanks may hang over the edge. A line takes at least one glyph, however narrow it is, or
    // BreakLines would not advance. With advances of 1 and a width of 4, "ab cd" overflows at "d"
    // and breaks after the blank.
    if (glyph.kind != GlyphKind::Blank && i > begin && pen > maxWidth + kWidthTolerance) {
      return lastBreak > begin ? lastBreak : i;
    }
    // A hyphen that starts a word, as in "-5", stays with what follows.
    const bool joinsWords = glyph.kind == GlyphKind::Hyphen && i > begin && glyphs_[i - 1].kind == GlyphKind::Mark;
    if (glyph.kind == GlyphKind::Blank || joinsWords) lastBreak = i + 1;
  }
  return glyphs_.size();
}

void TextLayout::BreakLines(float maxWidth, float lineSpacing) {
  lines_.clear();
  size_ = Vector2(0);
  for (size_t begin = 0; begin < glyphs_.size();) {
    Line line{begin, FindLineEnd(begin, maxWidth)};
    float pen = 0;
    float fontSize = 0;
    for (const Glyph& glyph : Glyphs(line)) {
      pen += glyph.advance;
      if (glyph.IsVisible()) line.width = pen;
      fontSize = std::max(fontSize, StyleOf(glyph).size);
    }
    const float height = fontSize * Font::kLineHeight * lineSpacing;
    // Centres the capitals: at size 20 and spacing 1 the height is 25 and the capitals 14.6, so
    // the baseline lies at 19.8, with 5.2 free above and below.
    line.baseline = size_.y + (height + fontSize * Font::kCapitalHeight) / 2;
    size_ = {std::max(size_.x, line.width), size_.y + height};
    lines_.push_back(line);
    begin = line.end;
  }
}

bool TextLayout::CutsWord() const {
  return std::any_of(lines_.begin(), lines_.end(), [this](const Line& line) {
    // A regular break leaves a blank, hyphen or line feed last, so a mark there means a cut word.
    return line.end < glyphs_.size() && glyphs_[line.end - 1].kind == GlyphKind::Mark;
  });
}

float TextLayout::PenAt(size_t byte) const {
  float pen = 0;
  for (const Glyph& glyph : glyphs_) {
    if (glyph.byte < byte) pen += glyph.advance;
  }
  return pen;
}

}  // namespace quorvel
