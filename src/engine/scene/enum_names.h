#pragma once

#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace quorvel {

struct EnumMember {
  std::string_view name;
  int value;
};

/// Members are found by trying the values from -1 up to this limit. An enumeration with larger ones declares
/// `constexpr int EnumLimit(KeyCode) { return 340; }` beside itself.
template <class E>
constexpr int EnumLimit(E) {
  return 63;
}

namespace detail {

template <auto... values>
const char* SpellOut() {
  return __PRETTY_FUNCTION__;
}

template <class E, int... steps>
const char* SpellOutFromMinusOne(std::integer_sequence<int, steps...>) {
  return SpellOut<static_cast<E>(steps - 1)...>();
}

std::vector<EnumMember> ParseEnumMembers(std::string_view spelling);

}  // namespace detail

/// The members of an `enum class`, taken from the compiler's own spelling of them: there is no list to keep.
template <class E>
std::span<const EnumMember> EnumMembers() {
  static const std::vector<EnumMember> members =
      detail::ParseEnumMembers(detail::SpellOutFromMinusOne<E>(std::make_integer_sequence<int, EnumLimit(E{}) + 2>()));
  return members;
}

/// Empty for a value that no member has.
template <class E>
std::string_view EnumName(E value) {
  for (const EnumMember& member : EnumMembers<E>()) {
    if (member.value == static_cast<int>(value)) return member.name;
  }
  return {};
}

}  // namespace quorvel
