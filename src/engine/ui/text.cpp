/*
 * Shapes a string, breaks it into lines and keeps the result as textured quads. Three fingerprints
 * guard the stages: `shaped_` and `typeset_` share `layout_`, while `built_` guards `glyphs_`, a
 * separate result that stays good when `PreferredSize` sets the layout for another box. A field
 * that affects a stage has to be in that stage's print and in `AddTo`.
 */
#include "engine/ui/text.h"

#include "engine/ui/text/glyph_atlas.h"

namespace quorvel {
namespace {

constexpr int kSmallestShrunkSize = 10;

}  // namespace

void Text::Describe(TypeBuilder<Text>& type) {
  type.Field("text", &Text::text);
  type.Field("fontSize", &Text::fontSize);
  type.Field("fontStyle", &Text::fontStyle);
  type.Field("alignment", &Text::alignment);
  type.Field("overflow", &Text::overflow);
  type.Field("lineSpacing", &Text::lineSpacing);
  type.Field("richText", &Text::richText);
  type.Field("outline", &Text::outline);
  type.Field("outlineColor", &Text::outlineColor);
}

void Text::Shape(int size) {
  if (shaped_.Update(Fingerprint().Add(text, size, fontStyle, richText))) {
    layout_.Shape(text, {fontStyle, static_cast<float>(std::max(size, 0))}, richText);
    // The line breaks belonged to the old shapes. If Shrink settled at 14 and `PreferredSize`
    // shapes at 22 again, `Typeset` must start over.
    typeset_ = {};
  }
}

const TextLayout& Text::Typeset(Vector2 box) {
  const Fingerprint print = Fingerprint().Add(text, fontSize, fontStyle, richText, overflow, lineSpacing, box);
  if (!typeset_.Update(print)) return layout_;
  // Below 32 the size falls by one a round, above it faster: 100, 96, 92, 89. From a larger size
  // the last try is 10, kept even if it does not fit.
  for (int size = fontSize;; size -= 1 + size / 32) {
    Shape(size);
    layout_.BreakLines(overflow == TextOverflow::Extend ? kInfinity : box.x, lineSpacing);
    const bool fits = layout_.Size().y <= box.y + 0.01f && !layout_.CutsWord();
    if (overflow != TextOverflow::Shrink || fits || size <= kSmallestShrunkSize) break;
  }
  // Set again, since `Shape` clears it in the loop.
  typeset_ = print;
  return layout_;
}

float Text::PreferredSize(int axis) {
  if (axis == 1) return Typeset({padding.Shrink(GetRectTransform().LocalRect()).width, kInfinity}).Size().y;
  Shape(fontSize);
  return layout_.NaturalWidth();
}

void Text::AddGlyphs(const Rect& area, float pixelsPerUnit, bool asOutline) {
  GlyphAtlas& atlas = GlyphAtlas::Get();
  const Vector2 align = FractionOf(alignment);
  const float top = area.Max().y - (area.height - layout_.Size().y) * (1 - align.y);
  for (const TextLayout::Line& line : layout_.Lines()) {
    Vector2 pen(area.x + (area.width - line.width) * align.x, top - line.baseline);
    for (const TextLayout::Glyph& glyph : layout_.Glyphs(line)) {
      const TextStyle& style = layout_.StyleOf(glyph);
      const Vector2 place = pen + glyph.offset;
      // Comes before the skip, so that a space still takes its width.
      pen.x += glyph.advance;
      if (!glyph.IsVisible() || style.size <= 0) continue;

      const float scale = std::min(pixelsPerUnit, GlyphAtlas::kMaxSize / style.size);
      // The baseline snaps to whole pixels; across, the remainder picks one of the atlas's shifted
      // drawings, so the spacing stays even.
      const Vector2 pixel(std::floor(place.x * scale), std::round(place.y * scale));
      const int shift =
          Clamp(FloorToInt((place.x * scale - pixel.x) * GlyphAtlas::kShifts), 0, GlyphAtlas::kShifts - 1);
      const GlyphAtlas::Entry& entry =
          atlas.Find(style.fontStyle, glyph.id, style.size * scale, shift, asOutline ? outline * scale : 0);
      // The label's alpha is multiplied in below, so its own color starts at 1 here; otherwise 0.5
      // would become 0.25.
      const Color ink = asOutline ? outlineColor : style.color.value_or(color.WithAlpha(1));
      glyphs_.AddQuad(RectBetween((pixel + entry.rect.Min()) / scale, (pixel + entry.rect.Max()) / scale), entry.uvMin,
                      entry.uvMax, ink.WithAlpha(ink.a * color.a));
    }
  }
}

const Texture2D* Text::BuildShape(const Rect& area, float pixelsPerUnit, Polygons& shape) {
  GlyphAtlas& atlas = GlyphAtlas::Get();
  if (built_.Update(Fingerprint().Add(text, fontSize, fontStyle, richText, overflow, lineSpacing, alignment, color,
                                      outline, outlineColor, area, pixelsPerUnit, atlas.Generation()))) {
    Typeset(area.Size());
    glyphs_.Clear();
    // All outlines go in first, so that none covers a neighbouring letter.
    if (outline > 0) AddGlyphs(area, pixelsPerUnit, true);
    AddGlyphs(area, pixelsPerUnit, false);
  }
  shape.Append(glyphs_);
  return &atlas.Texture();
}

void Text::AddTo(CanvasFingerprints& prints) const {
  Graphic::AddTo(prints);
  prints.layout.Add(text, fontSize, fontStyle, richText, overflow, lineSpacing);
  prints.look.Add(alignment, outline, outlineColor);
}

QUORVEL_REGISTER(Text);

}  // namespace quorvel
