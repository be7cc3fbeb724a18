#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/text/rich_text.h"

namespace quorvel {

/// Shapes a text once, and breaks it into lines for any width. Lengths are in the unit of the font size.
class TextLayout {
public:
  struct Glyph {
    enum class Kind : uint8_t { Mark, Blank, Hyphen, NewLine };

    uint32_t id = 0;
    uint32_t byte = 0;
    uint32_t run = 0;
    Kind kind = Kind::Mark;
    float advance = 0;
    Vector2 offset;

    bool IsVisible() const { return kind == Kind::Mark || kind == Kind::Hyphen; }
  };

  struct Line {
    size_t begin = 0;  ///< The glyphs [begin, end).
    size_t end = 0;
    float width = 0;     ///< Without the blanks at its end.
    float baseline = 0;  ///< Down from the top of the text.
  };

  void Shape(std::string_view text, const TextStyle& style, bool richText);

  /// Breaks at line feeds, and after the last blank or hyphen that fits; a word that is too long alone is cut.
  void BreakLines(float maxWidth, float lineSpacing);

  /// The width of the longest line when only line feeds break it.
  float NaturalWidth() const { return naturalWidth_; }
  bool CutsWord() const;
  Vector2 Size() const { return size_; }
  std::span<const Line> Lines() const { return lines_; }
  std::span<const Glyph> Glyphs(const Line& line) const { return {glyphs_.data() + line.begin, line.end - line.begin}; }
  const TextStyle& StyleOf(const Glyph& glyph) const { return runs_[glyph.run].style; }

  /// How far the pen has moved when it reaches that byte of a one-line text.
  float PenAt(size_t byte) const;

private:
  size_t FindLineEnd(size_t begin, float maxWidth) const;

  std::vector<TextRun> runs_;
  std::vector<ShapedGlyph> shaped_;
  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
  float naturalWidth_ = 0;
  Vector2 size_{0};
};

}  // namespace quorvel
