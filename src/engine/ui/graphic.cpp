/*
 * Registers Graphic and describes its authored fields; `tint` is left out, so it is set by code
 * alone.
 */
#include "engine/ui/graphic.h"

namespace quorvel {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
  type.Field("color", &Graphic::color);
  type.Field("padding", &Graphic::padding);
  type.Field("shadow", &Graphic::shadow);
  type.Field("shadowColor", &Graphic::shadowColor);
  type.Field("raycastTarget", &Graphic::raycastTarget);
}

QUORVEL_REGISTER(Graphic);

}  // namespace quorvel
