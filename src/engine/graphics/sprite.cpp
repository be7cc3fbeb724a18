/*
 * Maps points of a sprite to coordinates in its texture.
 */
#include "engine/graphics/sprite.h"

namespace quorvel {

void Sprite::Describe(TypeBuilder<Sprite>& type) {
  type.Field("texture", &Sprite::texture);
  type.Field("rect", &Sprite::rect);
}

Rect Sprite::PixelRect() const {
  // Both sizes must be positive; otherwise the rectangle's position is ignored too.
  if (!texture || (rect.width > 0 && rect.height > 0)) return rect;
  return {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

Vector2 Sprite::UvAt(Vector2 pixel) const {
  if (!texture || texture->ByteSize() == 0) return {};
  const Rect part = PixelRect();
  // Flips the height: with y 10 and height 20 in a picture 40 high, pixel 5 gives 25 / 40 = 0.625.
  return Vector2(part.x + pixel.x, part.y + part.height - pixel.y) / Vector2(texture->Width(), texture->Height());
}

QUORVEL_REGISTER(Sprite);

}  // namespace quorvel
