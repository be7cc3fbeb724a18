/*
 * Wraps one font file for two uses: HarfBuzz turns text into glyph numbers and places measured in
 * ems, and FreeType draws one of those glyphs as a bitmap in pixels. `Get` makes each style's font
 * on first use and keeps it. A font that fails to load logs once and keeps `face_` null; `Shape`
 * then adds nothing and `Rasterize` gives an empty bitmap.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/log.h"
#include "engine/content/resources.h"

namespace quorvel {
namespace {

// `Get` uses the style's number as the index, so the order here has to follow that enum.
constexpr std::array kFontPaths = {"Fonts/Inter-Medium.otf", "Fonts/Inter-Bold.otf", "Fonts/Inter-MediumItalic.otf",
                                   "Fonts/Inter-BoldItalic.otf"};

FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

}  // namespace

struct Font::Face {
  FT_Library library = nullptr;
  FT_Face outlines = nullptr;
  FT_Stroker stroker = nullptr;
  hb_font_t* shaper = nullptr;
  hb_buffer_t* buffer = hb_buffer_create();

  ~Face() {
    hb_buffer_destroy(buffer);
    hb_font_destroy(shaper);
    FT_Stroker_Done(stroker);
    // Frees `outlines` along with the library, so the stroker has to go before it.
    FT_Done_FreeType(library);
  }
};

Font& Font::Get(FontStyle style) {
  static std::array<std::unique_ptr<Font>, kFontPaths.size()> fonts;
  const size_t index = static_cast<size_t>(style) % fonts.size();
  if (!fonts[index]) fonts[index] = std::make_unique<Font>(kFontPaths[index]);
  return *fonts[index];
}

Font::Font(const std::string& fileName) {
  const std::string file = Resources::Locate(fileName).value_or("");
  auto face = std::make_unique<Face>();
  // FreeType returns 0 for success, so the chain stops at the first failure, and `~Face` then
  // frees what was made.
  if (FT_Init_FreeType(&face->library) || FT_New_Face(face->library, file.c_str(), 0, &face->outlines) ||
      !FT_IS_SCALABLE(face->outlines) || FT_Stroker_New(face->library, &face->stroker)) {
    LogError("{}: the font is missing or cannot be read", fileName);
    return;
  }
  hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
  hb_face_t* tables = hb_face_create(blob, 0);
  face->shaper = hb_font_create(tables);
  hb_face_destroy(tables);
  hb_blob_destroy(blob);
  face_ = std::move(face);
}

Font::~Font() = default;

void Font::Shape(std::string_view text, size_t begin, size_t end, std::vector<ShapedGlyph>& glyphs) {
  if (!face_) return;
  hb_buffer_t* buffer = face_->buffer;
  hb_buffer_clear_contents(buffer);
  // The whole text is passed so that the shaper knows what surrounds the run, and clusters come
  // out as byte positions in `text`, not counted from `begin`.
  hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), begin, static_cast<int>(end - begin));
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  // The face would otherwise turn what a player types, such as "->" or "3x4", into signs of its own.
  const hb_feature_t noAlternates{HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape(face_->shaper, buffer, &noAlternates, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  // The shaper's scale is by default the face's units per em: an advance of 600 at 1000 units is
  // 0.6 em, whatever size is drawn.
  const float toEms = 1.0f / face_->outlines->units_per_EM;
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({infos[i].codepoint, infos[i].cluster, places[i].x_advance * toEms, places[i].x_offset * toEms,
                      places[i].y_offset * toEms});
  }
}

GlyphBitmap Font::Rasterize(uint32_t glyph, float size, float shift, float outline) {
  GlyphBitmap result;
  FT_Glyph shape = nullptr;
  // Light hinting moves edges up and down only, so the advances stay those that the text was laid out with.
  if (!face_ || FT_Set_Char_Size(face_->outlines, 0, ToFixed(size), 72, 72) ||
      FT_Load_Glyph(face_->outlines, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face_->outlines->glyph, &shape)) {
    return result;
  }
  if (outline > 0) {
    FT_Stroker_Set(face_->stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border only, which is then filled, so the bitmap is the letter grown by
    // `outline` on each side.
    FT_Glyph_StrokeBorder(&shape, face_->stroker, false, true);
  }
  FT_Vector origin{ToFixed(shift), 0};
  // On success this frees the old shape and puts the bitmap in its place; on failure the shape
  // stays, so the one release below serves both.
  if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, true)) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
    const FT_Bitmap& bitmap = drawn->bitmap;
    result = {drawn->left, drawn->top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    for (int row = 0; row < result.height && result.width > 0; ++row) {
      // Rows may be padded: with a pitch of 8 and a width of 5, row 2 starts at byte 16.
      const uint8_t* first = bitmap.buffer + row * bitmap.pitch;
      result.pixels.insert(result.pixels.end(), first, first + result.width);
    }
  }
  FT_Done_Glyph(shape);
  return result;
}

}  // namespace quorvel
