#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quorvel {

/// The shortest text that reads back as the same number, whatever the locale: "10", "2.5", "1E-07", "NaN", "-Infinity".
std::string ToText(float value);
std::string ToText(double value);

/// Whole numbers in decimal; a bool as "True" or "False".
template <std::integral T>
std::string ToText(T value) {
  if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else {
    return std::to_string(value);
  }
}

/// The number that a float's shortest text stands for: 0.1 for 0.1f, which is 0.100000001490116. Sums of these come
/// back to the float that their author's sum reads as, where sums of the floats gather noise.
double AsWritten(float value);

/// Nothing unless the whole text, blanks around it apart, is one number that the type can hold.
std::optional<float> ParseFloat(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

/// Each `what` in `text` becomes `with`, from the left; what `with` brings in is not looked at again.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with);

/// One value for `Format`. It refers to a text rather than copying it.
struct FormatArgument {
  FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  FormatArgument(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(std::string_view text) : value(text) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}
  FormatArgument(const char* text) : value(std::string_view(text)) {}

  std::variant<std::int64_t, float, std::string_view> value;
};

std::string FormatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments);
void FormatArgumentsInto(std::string& out, std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills in a format that content may have authored; formats fixed in the code can use fmt.
///
/// A placeholder is `{index[,width][:pattern]}`, and `{{` and `}}` are braces. A number's pattern is a letter with an
/// optional precision (D2, F1, N0, P0, X4, G) or a picture ("00", "0.##", "#,##0 gold", "0%"); texts ignore theirs.
/// A malformed format logs an error and comes back unchanged.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
  return FormatArguments(format, {FormatArgument(arguments)...});
}

/// `Format` into a text that is there already, which keeps its memory: for what is shown anew every few frames. The
/// arguments must not refer to `out`.
template <class... Arguments>
void FormatInto(std::string& out, std::string_view format, const Arguments&... arguments) {
  FormatArgumentsInto(out, format, {FormatArgument(arguments)...});
}

}  // namespace quorvel
