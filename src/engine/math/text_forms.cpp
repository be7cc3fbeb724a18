/*
 * Writes vectors and colours as text by handing their components, in order and unscaled, to
 * Format.
 */
#include "engine/math/text_forms.h"

namespace quorvel {

std::string ToText(const Vector2& vector) { return Format("({0}, {1})", vector.x, vector.y); }
std::string ToText(const Vector3& vector) { return Format("({0}, {1}, {2})", vector.x, vector.y, vector.z); }
std::string ToText(const Color& color) {
  return Format("RGBA({0}, {1}, {2}, {3})", color.r, color.g, color.b, color.a);
}

}  // namespace quorvel
