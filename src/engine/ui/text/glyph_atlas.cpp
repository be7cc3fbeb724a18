/*
 * Draws glyphs on demand and packs them in shelves, rows filled from left to right, into one alpha
 * texture. Find looks a glyph up by a packed key and, on a miss, has the font draw it and Pack
 * place it. A glyph that finds no room sets full_, and ResetIfFull then empties everything and
 * raises the generation, so entries fetched earlier must be fetched again.
 */
#include "engine/ui/text/glyph_atlas.h"

#include "engine/base/per_run.h"

namespace quorvel {
namespace {

constexpr int kMaxSide = 2048;
constexpr int kGap = 2;
/// Sizes and outlines are rounded to this part of a pixel.
constexpr float kSteps = 4;

PerRun<GlyphAtlas> atlas;

}  // namespace

GlyphAtlas& GlyphAtlas::Get() { return *atlas; }

const Texture2D& GlyphAtlas::Texture() {
  if (!texture_) {
    texture_ = CreateAsset<Texture2D>();
    texture_->mipmaps = false;
  }
  if (texture_->Width() != side_) texture_->Resize(side_, side_, TextureFormat::Alpha);
  return *texture_;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(FontStyle style, uint32_t glyph, float size, int shift, float outline) {
  // Rounding lets nearly equal sizes share an entry: 12.3 becomes 49 steps and is drawn at 12.25.
  // The clamps keep each number within its bits of the key, so `shift` must be from 0 to kShifts -
  // 1.
  const uint64_t sizeSteps = Clamp(RoundToInt(size * kSteps), 1, RoundToInt(kMaxSize * kSteps));
  const uint64_t outlineSteps = Clamp(RoundToInt(outline * kSteps), 0, 255);
  const uint64_t key =
      uint64_t{glyph} << 32 | sizeSteps << 16 | outlineSteps << 8 | shift << 4 | static_cast<int>(style);
  const auto [entry, isNew] = entries_.try_emplace(key);
  if (isNew) {
    entry->second = Pack(Font::Get(style).Rasterize(glyph, sizeSteps / kSteps, static_cast<float>(shift) / kShifts,
                                                    outlineSteps / kSteps));
  }
  return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
  if (bitmap.pixels.empty()) return {};
  if (shelfEnd_ + bitmap.width + 2 * kGap > side_) {
    shelfTop_ += shelfHeight_;
    shelfHeight_ = shelfEnd_ = 0;
  }
  const int x = shelfEnd_ + kGap, y = shelfTop_ + kGap;
  if (x + bitmap.width + kGap > side_ || y + bitmap.height + kGap > side_) {
    full_ = true;
    return {};
  }
  shelfEnd_ = x + bitmap.width;
  shelfHeight_ = std::max(shelfHeight_, bitmap.height + kGap);

  // Makes sure the texture exists at side_ before its pixels are edited.
  Texture();
  const std::span<uint8_t> pixels = texture_->EditPixels();
  for (int row = 0; row < bitmap.height; ++row) {
    std::copy_n(&bitmap.pixels[row * bitmap.width], bitmap.width, &pixels[(y + row) * side_ + x]);
  }
  // A clear pixel all round lets the edges fade when the glyph is scaled or turned.
  const Vector2 size(bitmap.width + 2, bitmap.height + 2);
  const Vector2 corner(x - 1, y - 1);
  const auto side = static_cast<float>(side_);
  // The rect's y is its lower edge: top 10 and height 12 give 10 + 1 - 14 = -3. Rows run
  // downwards, so uvMin takes the larger v.
  return {{bitmap.left - 1.f, bitmap.top + 1 - size.y, size.x, size.y},
          Vector2(corner.x, corner.y + size.y) / side,
          Vector2(corner.x + size.x, corner.y) / side};
}

bool GlyphAtlas::ResetIfFull() {
  if (!full_) return false;
  side_ = std::min(side_ * 2, kMaxSide);
  Texture();
  texture_->Resize(side_, side_, TextureFormat::Alpha);
  entries_.clear();
  shelfTop_ = shelfHeight_ = shelfEnd_ = 0;
  full_ = false;
  ++generation_;
  return true;
}

}  // namespace quorvel
