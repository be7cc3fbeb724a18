/*
 * Converts numbers to text and back, and fills numbered placeholders such as "{0,8:0.00}" into a
 * format. FormatArgumentsInto copies plain text and hands each placeholder to AppendPlaceholder,
 * which splits it into index, width and pattern and has Present write the value. A mistake is
 * passed back as a message, which ends the walk, is logged and leaves the unchanged format as the
 * result.
 */
#include "engine/base/format.h"

#include <charconv>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/number_pattern.h"
#include "engine/base/utf8.h"

namespace quorvel {
namespace {

constexpr int kMaxWidth = 1000;

template <std::floating_point T>
std::string ShortestText(T value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Negative zero compares equal to 0 and so loses its sign here.
  if (value == 0) return "0";

  // From 0.00001 up to, but not including, 1e15 the digits are written out; beyond that the form
  // is like "1E+20". Given no precision, to_chars writes the fewest digits that read back as the
  // same value.
  const bool plain = std::abs(value) >= T(1e-5) && std::abs(value) < T(1e15);
  char buffer[48];
  const auto notation = plain ? std::chars_format::fixed : std::chars_format::scientific;
  std::string text(buffer, std::to_chars(buffer, std::end(buffer), value, notation).ptr);
  if (!plain) text[text.find('e')] = 'E';
  return text;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes no leading plus. In "+-5" the plus stays, so that the text is refused and not
  // read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // The number has to fill the whole text and fit the type, so both "12px" and an int of
  // 99999999999 give nothing.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

/// Cuts `text` at the first `separator` and returns what followed it.
std::optional<std::string_view> SplitOff(std::string_view& text, char separator) {
  const size_t at = text.find(separator);
  if (at == text.npos) return std::nullopt;
  const std::string_view rest = text.substr(at + 1);
  text = text.substr(0, at);
  return rest;
}

std::optional<std::string> Present(const FormatArgument& argument, std::string_view pattern) {
  // The pattern applies to numbers only; text ignores it.
  if (const auto* whole = std::get_if<std::int64_t>(&argument.value)) return ApplyNumberPattern(*whole, pattern);
  if (const auto* real = std::get_if<float>(&argument.value)) return ApplyNumberPattern(*real, pattern);
  return std::string(std::get<std::string_view>(argument.value));
}

/// Appends the placeholder whose text between the braces is `inside`. Returns what is wrong with it, or null.
const char* AppendPlaceholder(std::string& out, std::string_view inside,
                              std::initializer_list<FormatArgument> arguments) {
  // The pattern is cut off before the width because it may hold commas itself: "0,8:#,##0" splits
  // into "#,##0", then "8", then "0".
  const std::string_view pattern = SplitOff(inside, ':').value_or("");
  const std::optional<int> width = ParseInt(SplitOff(inside, ',').value_or("0"));
  const std::optional<int> index = ParseInt(inside);
  if (!index || *index < 0) return "a placeholder starts with the number of a value";
  if (*index >= std::ssize(arguments)) return "a placeholder asks for a value that is not given";
  // The limit also bounds how much padding a format can ask for.
  if (!width || *width < -kMaxWidth || *width > kMaxWidth) return "a placeholder's width is not usable";

  const std::optional<std::string> text = Present(arguments.begin()[*index], pattern);
  if (!text) return "a placeholder's pattern does not fit its number";
  // Counts characters, not bytes, so that text beyond ASCII lines up. "42" at width 6 gets 4
  // spaces in front, at -6 behind; text longer than the width is not cut.
  const int padding = std::max(0, std::abs(*width) - static_cast<int>(CountCharacters(*text)));
  if (*width > 0) out.append(padding, ' ');
  out += *text;
  if (*width < 0) out.append(padding, ' ');
  return nullptr;
}

}  // namespace

std::string ToText(float value) { return ShortestText(value); }
std::string ToText(double value) { return ShortestText(value); }

// Goes through the shortest text of the float, so 0.1f gives the double 0.1 and not 0.10000000149.
double AsWritten(float value) {
  if (!std::isfinite(value)) return value;
  char buffer[48];
  double written = 0;
  std::from_chars(buffer, std::to_chars(buffer, std::end(buffer), value).ptr, written);
  return written;
}

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  // An empty text is found at every position, so the loop would not end.
  if (what.empty()) return;
  // Resumes after the inserted text, so replacing "a" with "aa" does not find its own output
  // again.
  for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size())
    text.replace(at, what.size(), with);
}

std::string FormatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments) {
  std::string out;
  FormatArgumentsInto(out, format, arguments);
  return out;
}

void FormatArgumentsInto(std::string& out, std::string_view format, std::initializer_list<FormatArgument> arguments) {
  // The text is cleared before the format is read, so neither the format nor the arguments may
  // point into `out`.
  out.clear();
  const char* mistake = nullptr;
  for (size_t at = 0; at < format.size() && !mistake; ++at) {
    const char c = format[at];
    if (c != '{' && c != '}') {
      out += c;
    } else if (at + 1 < format.size() && format[at + 1] == c) {
      // A doubled brace stands for one. This step and the loop's own pass over both.
      out += format[at++];
    } else if (const size_t close = format.find('}', at); c == '{' && close != format.npos) {
      mistake = AppendPlaceholder(out, format.substr(at + 1, close - at - 1), arguments);
      at = close;
    } else {
      mistake = "a brace has no partner";
    }
  }
  if (!mistake) return;
  LogError("Malformed format \"{}\": {}", format, mistake);
  // Discards whatever had been written before the mistake.
  out.assign(format);
}

}  // namespace quorvel
