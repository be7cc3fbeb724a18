/*
 * Overloads one name for vectors and colours, so callers need not spell out the type.
 */
#pragma once

#include "engine/base/format.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace quorvel {

/// "(1, 2.5)", "(1, 2.5, 0)" and "RGBA(1, 0.5, 0, 1)".
std::string ToText(const Vector2& vector);
std::string ToText(const Vector3& vector);
std::string ToText(const Color& color);

}  // namespace quorvel
