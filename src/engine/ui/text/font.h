#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct ShapedGlyph {
  uint32_t id = 0;
  uint32_t byte = 0;  ///< Where its character begins in the shaped text.
  float advance = 0;  ///< Ems, kerning included.
  float offsetX = 0;
  float offsetY = 0;
};

/// A glyph's coverage, a byte a pixel, rows from the top.
struct GlyphBitmap {
  int left = 0;  ///< Pixels from the pen to the first column.
  int top = 0;   ///< Pixels from the baseline up to the first row.
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

/// One face of the interface's typeface. A face whose file is missing or broken has no glyphs.
class Font {
public:
  /// Ems. A line's capitals are centred in it, so that a label sits in the middle of its button.
  static constexpr float kLineHeight = 1.25f;
  static constexpr float kCapitalHeight = 0.73f;

  static Font& Get(FontStyle style);

  explicit Font(const std::string& fileName);
  ~Font();

  /// Appends the glyphs of `text[begin, end)`, which is UTF-8.
  void Shape(std::string_view text, size_t begin, size_t end, std::vector<ShapedGlyph>& glyphs);

  /// Draws a glyph `size` pixels to the em, moved right by `shift` and fattened all round by `outline` pixels.
  GlyphBitmap Rasterize(uint32_t glyph, float size, float shift, float outline);

private:
  struct Face;
  std::unique_ptr<Face> face_;
};

}  // namespace quorvel
