/*
 * Builds the coloured shape of an image. BuildShape fits and snaps the rectangle, works out the
 * filled part, adds a plain, sliced or whole quad, and colours the vertices last. AddTo has to
 * cover each field that BuildShape reads, since a change that is not in the fingerprint goes
 * unnoticed.
 */
#include "engine/ui/image.h"

namespace quorvel {
namespace {

// The smaller ratio wins: proportions of 50 by 50 in an area of 200 by 100 scale by 2, giving a
// centred 100 by 100. Both proportions must be above 0.
Rect FitInside(const Rect& area, Vector2 proportions) {
  const Vector2 half = proportions * std::min(area.width / proportions.x, area.height / proportions.y) / 2.f;
  return RectBetween(area.Center() - half, area.Center() + half);
}

/// A thin line stays at least a pixel thick.
Rect SnapToPixels(const Rect& area, float pixelsPerUnit) {
  // Edges are rounded rather than sizes, so rectangles that share an edge still meet. At 2 pixels
  // a unit, 10.1 to 10.2 rounds to pixel 20 twice, is widened to 21, and becomes 10 to 10.5.
  const Vector2 min = glm::round(area.Min() * pixelsPerUnit);
  const Vector2 max = glm::max(glm::round(area.Max() * pixelsPerUnit), min + 1.f);
  return RectBetween(min / pixelsPerUnit, max / pixelsPerUnit);
}

Rect FilledPart(const Rect& area, int axis, float amount, bool reversed) {
  Vector2 min = area.Min(), max = area.Max();
  if (reversed) {
    min[axis] = max[axis] - area.Size()[axis] * amount;
  } else {
    max[axis] = min[axis] + area.Size()[axis] * amount;
  }
  return RectBetween(min, max);
}

/// Nine pieces: the sprite's middle lines are stretched between its quarters.
void AddSliced(const Rect& area, const Sprite& sprite, float cornerSize, const Color& color, Polygons& shape) {
  // Half the area is the limit, so opposite corners never overlap: 40 units wide with corners of
  // 30 gives corners of 20 and an empty middle.
  const Vector2 corner(std::min({cornerSize, area.width / 2, area.height / 2}));
  const Vector2 pixels = sprite.PixelRect().Size();
  const Vector2 stops[] = {area.Min(), area.Min() + corner, area.Max() - corner, area.Max()};
  const Vector2 uvs[] = {sprite.UvAt({0, 0}), sprite.UvAt(pixels / 2.f), sprite.UvAt(pixels / 2.f),
                         sprite.UvAt(pixels)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      shape.AddQuad(RectBetween({stops[x].x, stops[y].y}, {stops[x + 1].x, stops[y + 1].y}), {uvs[x].x, uvs[y].y},
                    {uvs[x + 1].x, uvs[y + 1].y}, color);
    }
  }
}

}  // namespace

void Image::Describe(TypeBuilder<Image>& type) {
  type.Field("sprite", &Image::sprite);
  type.Field("overrideSprite", &Image::overrideSprite);
  type.Field("cornerSize", &Image::cornerSize);
  type.Field("preserveAspect", &Image::preserveAspect);
  type.Field("bottomTint", &Image::bottomTint);
  type.Field("fillAmount", &Image::fillAmount);
  type.Field("fillMethod", &Image::fillMethod);
  type.Field("fillReversed", &Image::fillReversed);
}

const Texture2D* Image::BuildShape(const Rect& room, float pixelsPerUnit, Polygons& shape) {
  const float amount = Clamp01(fillAmount);
  // Leaving early for an empty room also keeps the gradient below from dividing by a zero height.
  if (amount == 0 || room.width <= 0 || room.height <= 0) return nullptr;
  const Sprite* shown = ShownSprite();
  const Vector2 pixels = shown && shown->texture ? shown->PixelRect().Size() : Vector2(0);
  // A sprite without a texture or pixels is drawn as a plain rectangle, and never reaches the
  // divisions in FitInside.
  if (pixels.x <= 0 || pixels.y <= 0) shown = nullptr;

  const Rect area = SnapToPixels(shown && preserveAspect ? FitInside(room, pixels) : room, pixelsPerUnit);
  const bool isRadial = fillMethod == FillMethod::Radial360;
  const Rect filled = isRadial ? area : FilledPart(area, fillMethod == FillMethod::Vertical, amount, fillReversed);
  if (!shown) {
    shape.AddQuad(filled, {}, {}, color);
  } else if (cornerSize > 0) {
    // Slicing the filled part keeps the corners whole at any amount; an unsliced sprite is laid
    // over the full area and then cut, so it is uncovered rather than squeezed.
    AddSliced(filled, *shown, cornerSize, color, shape);
  } else {
    shape.AddQuad(area, shown->UvAt({0, 0}), shown->UvAt(pixels), color);
    if (amount < 1) shape.CutTo(filled);
  }
  if (isRadial) shape.CutToSector(area.Center(), amount, !fillReversed);
  for (Polygons::Vertex& vertex : shape.vertices) {
    // Heights are taken from the full area, so a partly filled image keeps the colours it has when
    // full.
    vertex.color = color * Lerp(bottomTint, kWhite, (vertex.position.y - area.y) / area.height);
  }
  return shown ? shown->texture.Get() : nullptr;
}

void Image::AddTo(CanvasFingerprints& prints) const {
  Graphic::AddTo(prints);
  const Sprite* shown = ShownSprite();
  prints.look.Add(shown, shown ? shown->texture.Get() : nullptr, cornerSize, preserveAspect, bottomTint, fillAmount,
                  fillMethod, fillReversed);
}

QUORVEL_REGISTER(Image);

}  // namespace quorvel
