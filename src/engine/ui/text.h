#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace quorvel {

enum class TextOverflow {
  Wrap,    ///< Breaks lines at the rectangle's width.
  Shrink,  ///< Wraps, and gets smaller until the lines fit the height.
  Extend,  ///< Breaks only at line feeds.
};

/// A label. With `richText` it understands <b>, <i>, <size=N> and <color=#rrggbb>.
class Text : public Graphic {
public:
  std::string text;
  int fontSize = 22;  ///< Units to the em.
  FontStyle fontStyle = FontStyle::Normal;
  Alignment alignment = Alignment::Left;
  TextOverflow overflow = TextOverflow::Wrap;
  float lineSpacing = 1;
  bool richText = true;
  float outline = 0;  ///< Units.
  Color outlineColor{0, 0, 0, 0.7f};

  Text() { raycastTarget = false; }

  static void Describe(TypeBuilder<Text>& type);

  /// The text as set in a box of that size.
  const TextLayout& Typeset(Vector2 box);

  float PreferredSize(int axis) override;
  const Texture2D* BuildShape(const Rect& area, float pixelsPerUnit, Polygons& shape) override;
  void AddTo(CanvasFingerprints& prints) const override;

private:
  void Shape(int size);
  void AddGlyphs(const Rect& area, float pixelsPerUnit, bool asOutline);

  TextLayout layout_;
  Polygons glyphs_;
  Fingerprint shaped_, typeset_, built_;
};

}  // namespace quorvel
