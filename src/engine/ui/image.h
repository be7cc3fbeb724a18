#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"

namespace quorvel {

enum class FillMethod {
  Horizontal,  ///< From the left.
  Vertical,    ///< From the bottom.
  Radial360,   ///< Clockwise from the top.
};

/// Shows a sprite, or without one a plain rectangle.
class Image : public Graphic {
public:
  Handle<Sprite> sprite;
  Handle<Sprite> overrideSprite;  ///< Shown in place of `sprite` while it is set.
  float cornerSize = 0;           ///< Above 0, the sprite is sliced: its quarters are corners of this many units.
  bool preserveAspect = false;
  Color bottomTint = kWhite;  ///< Multiplies the colour towards the lower edge.
  float fillAmount = 1;       ///< How much of it shows, clamped to [0, 1].
  FillMethod fillMethod = FillMethod::Horizontal;
  bool fillReversed = false;  ///< From the right, from the top, or anticlockwise.

  static void Describe(TypeBuilder<Image>& type);

  const Sprite* ShownSprite() const { return overrideSprite ? overrideSprite.Get() : sprite.Get(); }

  const Texture2D* BuildShape(const Rect& area, float pixelsPerUnit, Polygons& shape) override;
  void AddTo(CanvasFingerprints& prints) const override;
};

}  // namespace quorvel
