#pragma once

#include "engine/graphics/texture2d.h"
#include "engine/math/shapes.h"

namespace quorvel {

/// A part of a texture. A reference to a picture's path means the whole of it.
class Sprite final : public Asset {
public:
  Handle<Texture2D> texture;
  Rect rect;  ///< Pixels from the picture's upper left; without a size, the whole picture.

  static void Describe(TypeBuilder<Sprite>& type);

  /// `rect`, or the whole picture.
  Rect PixelRect() const;

  /// The texture coordinates of a point given in pixels from the sprite's lower left.
  Vector2 UvAt(Vector2 pixel) const;
};

}  // namespace quorvel
