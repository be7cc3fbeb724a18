/*
 * Turns a key into text, with its number standing in for a missing name.
 */
#include "engine/input/key_code.h"

#include "engine/scene/enum_names.h"

namespace quorvel {

std::string ToText(KeyCode key) {
  const std::string_view name = EnumName(key);
  return name.empty() ? std::to_string(static_cast<int>(key)) : std::string(name);
}

}  // namespace quorvel
