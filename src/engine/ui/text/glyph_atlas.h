#pragma once

#include <unordered_map>

#include "engine/graphics/texture2d.h"
#include "engine/math/shapes.h"
#include "engine/ui/text/font.h"

namespace quorvel {

/// The one texture that holds every glyph on show, each drawn at the very size in pixels at which it is shown.
class GlyphAtlas {
public:
  /// A glyph is drawn for this many places within a pixel, which keeps the spacing of small text even.
  static constexpr int kShifts = 3;
  static constexpr float kMaxSize = 256;

  struct Entry {
    Rect rect;  ///< Pixels from the pen.
    Vector2 uvMin;
    Vector2 uvMax;
  };

  static GlyphAtlas& Get();

  /// `size` (at most `kMaxSize`) and `outline` are in pixels. When there is no room the entry is empty.
  const Entry& Find(FontStyle style, uint32_t glyph, float size, int shift, float outline);

  /// When a glyph found no room: starts afresh, on a larger texture while there is one, and returns true.
  bool ResetIfFull();

  /// Changes whenever the entries handed out so far become void.
  int Generation() const { return generation_; }
  const Texture2D& Texture();

private:
  Entry Pack(const GlyphBitmap& bitmap);

  Handle<Texture2D> texture_;
  std::unordered_map<uint64_t, Entry> entries_;
  int side_ = 512;
  int shelfTop_ = 0;
  int shelfHeight_ = 0;
  int shelfEnd_ = 0;
  int generation_ = 0;
  bool full_ = false;
};

}  // namespace quorvel
