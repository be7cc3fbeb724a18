/*
 * Holds the conversions of AnyValue to numbers and text that are too long for its header.
 */
#include "core/variables/any_value.h"

#include "engine/math/text_forms.h"

namespace quorvel {

std::string_view DisplayName(DataType type) { return type == DataType::GameObject ? "Game Object" : EnumName(type); }

// ToNumber comes here only for values that are not floats. The text "2.5" gives 2.5, while colors,
// vectors and references give nothing.
std::optional<float> AnyValue::Convert() const {
  if (!HasValue()) return 0.0f;
  if (If<bool>()) return *If<bool>() ? 1.0f : 0.0f;
  return If<std::string>() ? ParseFloat(*If<std::string>()) : std::nullopt;
}

std::string AnyValue::ToString(std::string_view absent) const {
  const auto text = [absent]<class T>(const T& value) {
    if constexpr (std::is_same_v<T, std::monostate>) {
      return std::string(absent);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return value;
    } else if constexpr (std::is_base_of_v<ObjectHandle, T>) {
      // Covers all reference kinds through their common base; a handle that is empty by now reads
      // like no value.
      return std::string(value ? value->Name() : absent);
    } else {
      return ToText(value);
    }
  };
  return std::visit(text, held_);
}

}  // namespace quorvel
