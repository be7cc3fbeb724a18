#pragma once

#include "engine/ui/polygons.h"
#include "engine/ui/rect_transform.h"

namespace quorvel {

class Texture2D;

/// Something drawn in a rectangle. An object may have several; they are drawn in order.
class Graphic : public UIBehaviour {
public:
  Color color = kWhite;
  Edges padding;   ///< From the rectangle to what is drawn. The pointer hits all of the rectangle.
  Vector2 shadow;  ///< Units by which a dark copy behind it is moved; zero is none.
  Color shadowColor{0, 0, 0, 0.5f};
  bool raycastTarget = true;
  Color tint = kWhite;  ///< Multiplies `color`: how a control shows its state.

  static void Describe(TypeBuilder<Graphic>& type);

  /// The size along an axis (0 is x) that shows all of it. The width is settled before the height is asked for.
  virtual float PreferredSize(int /*axis*/) { return 0; }

  /// Appends its shape in the rectangle's space, and returns the texture; none is plain white.
  virtual const Texture2D* BuildShape(const Rect& area, float pixelsPerUnit, Polygons& shape) = 0;

  void AddTo(CanvasFingerprints& prints) const override {
    prints.layout.Add(padding, raycastTarget);
    prints.look.Add(color, tint, shadow, shadowColor);
  }
};

}  // namespace quorvel
