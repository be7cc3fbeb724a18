/*
 * Shows numbers through a pattern by working on their decimal digits. `ApplyNumberPattern` deals
 * with general and hexadecimal patterns itself and gives the rest to `Apply`, which tries a letter
 * with a precision first and a picture second. Both become a `Layout`, which `Write` carries out.
 * An empty result means a malformed pattern and is passed up as it is.
 */
#include "engine/base/number_pattern.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/base/format.h"

namespace quorvel {
namespace {

/// A number as decimal digits. Rounding these rather than the binary value makes 2.675 show as 2.68.
struct Digits {
  bool negative = false;
  std::string whole;  ///< Without leading zeros, so empty below 1.
  std::string fraction;

  // Expects plain digits without an exponent. The zero of "0.5" stays in `whole` until `Round`
  // strips it.
  explicit Digits(std::string_view text) : negative(text.starts_with('-')) {
    text.remove_prefix(negative);
    const size_t point = text.find('.');
    whole = text.substr(0, point);
    if (point != text.npos) fraction = text.substr(point + 1);
  }

  // Moves the point two places: "0" and "125" become "012" and "500". The zeros added first make
  // sure that there are two digits to move.
  void MultiplyByHundred() {
    fraction.append(2, '0');
    whole += fraction.substr(0, 2);
    fraction.erase(0, 2);
  }

  /// Halves round away from zero.
  void Round(size_t decimals) {
    // Keeps one digit more than wanted, to decide the rounding. The zero put in front takes a last
    // carry and ends the loop over nines: 9.99 to one decimal goes from "099" to "100", which
    // splits into "10" and "0".
    fraction.resize(decimals + 1, '0');
    std::string all = '0' + whole + fraction.substr(0, decimals);
    if (fraction.back() >= '5') {
      auto digit = all.rbegin();
      while (*digit == '9') *digit++ = '0';
      ++*digit;
    }
    // A number that rounds to zero loses its sign, so -0.004 shows as 0.00.
    negative = negative && all.find_first_not_of('0') != all.npos;
    fraction = all.substr(all.size() - decimals);
    whole = all.substr(0, all.size() - decimals);
    whole.erase(0, whole.find_first_not_of('0'));
  }
};

struct Layout {
  size_t minWhole = 1;
  size_t minDecimals = 0;
  size_t maxDecimals = 0;
  bool grouped = false;
  bool percent = false;
  bool showsDigits = true;
  std::string prefix;
  std::string suffix;
};

std::string Write(Digits digits, const Layout& layout) {
  // A picture without `0` or `#` shows its text alone.
  if (!layout.showsDigits) return layout.prefix;
  if (layout.percent) digits.MultiplyByHundred();
  digits.Round(layout.maxDecimals);

  std::string& whole = digits.whole;
  if (whole.size() < layout.minWhole) whole.insert(0, layout.minWhole - whole.size(), '0');
  if (layout.grouped) {
    // `at` is signed so that it can fall below zero and end the loop. For 1234567 it is 4, then 1,
    // then -2, giving 1,234,567.
    for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, 1, ',');
  }
  // Drops zeros that only `#` asked for: 2.5 as "0.##" is rounded to "50" and cut to "5".
  std::string& fraction = digits.fraction;
  while (fraction.size() > layout.minDecimals && fraction.back() == '0') fraction.pop_back();
  return (digits.negative ? "-" : "") + layout.prefix + whole + (fraction.empty() ? "" : ".") + fraction +
         layout.suffix;
}

/// A picture is one run of `0`, `#`, `,` and `.`, with any text before and after it.
std::optional<Layout> ReadPicture(std::string_view picture) {
  Layout layout{.minWhole = 0, .showsDigits = false};
  bool inFraction = false;
  for (size_t at = 0; at < picture.size(); ++at) {
    const char c = picture[at];
    // A point or comma belongs to the number only right before a digit position; elsewhere it is
    // ordinary text.
    const bool digitFollows = at + 1 < picture.size() && (picture[at + 1] == '0' || picture[at + 1] == '#');
    std::string& text = layout.showsDigits ? layout.suffix : layout.prefix;
    if (c == '0' || c == '#') {
      // Text has already followed the digits, so this would be a second run.
      if (!layout.suffix.empty()) return std::nullopt;
      layout.showsDigits = true;
      if (inFraction) ++layout.maxDecimals;
      if (inFraction && c == '0') layout.minDecimals = layout.maxDecimals;
      // After the first `0` each `#` counts as well: "#,##0" asks for one whole digit, "0##" for
      // three.
      if (!inFraction && (c == '0' || layout.minWhole > 0)) ++layout.minWhole;
    } else if (c == '.' && digitFollows && !inFraction) {
      inFraction = true;
    } else if (c == ',' && digitFollows && layout.showsDigits) {
      layout.grouped = true;
    } else if (c == '\'') {
      // Quoted text is copied unread, so a `%` inside it does not multiply the number.
      const size_t close = picture.find('\'', at + 1);
      if (close == picture.npos) return std::nullopt;
      text += picture.substr(at + 1, close - at - 1);
      at = close;
    } else {
      layout.percent = layout.percent || c == '%';
      text += c;
    }
  }
  return layout;
}

struct Standard {
  char letter;  ///< In upper case.
  std::optional<size_t> precision;
};

std::optional<Standard> ReadStandard(std::string_view pattern) {
  // The pattern must not be empty; `IsGeneral` takes that case before this is reached.
  const auto first = static_cast<unsigned char>(pattern[0]);
  if (!std::isalpha(first) || pattern.size() > 3 || pattern.find_first_not_of("0123456789", 1) != pattern.npos) {
    return std::nullopt;
  }
  return Standard{static_cast<char>(std::toupper(first)), ParseInt(pattern.substr(1))};
}

/// What whole and real numbers have in common.
std::optional<std::string> Apply(const Digits& digits, std::string_view pattern) {
  const std::optional<Standard> standard = ReadStandard(pattern);
  if (!standard) {
    const std::optional<Layout> layout = ReadPicture(pattern);
    return layout ? std::optional(Write(digits, *layout)) : std::nullopt;
  }
  const size_t decimals = standard->precision.value_or(2);
  Layout layout{.minDecimals = decimals, .maxDecimals = decimals};
  switch (standard->letter) {
    // Replaces the whole layout, which puts the decimals back to none: D3 shows 7 as 007.
    case 'D': layout = {.minWhole = std::max<size_t>(1, standard->precision.value_or(1))}; break;
    case 'F': break;
    case 'N': layout.grouped = true; break;
    case 'P':
      layout.percent = true;
      layout.suffix = "%";
      break;
    default: return std::nullopt;
  }
  return Write(digits, layout);
}

bool IsGeneral(std::string_view pattern) { return pattern.empty() || pattern == "G" || pattern == "g"; }

}  // namespace

std::optional<std::string> ApplyNumberPattern(std::int64_t value, std::string_view pattern) {
  if (IsGeneral(pattern)) return ToText(value);
  if (const std::optional<Standard> standard = ReadStandard(pattern); standard && standard->letter == 'X') {
    // The width includes a minus sign: X4 gives 00FF for 255 and -0FF for -255.
    const size_t width = standard->precision.value_or(1);
    return pattern[0] == 'X' ? fmt::format("{:0{}X}", value, width) : fmt::format("{:0{}x}", value, width);
  }
  return Apply(Digits(ToText(value)), pattern);
}

std::optional<std::string> ApplyNumberPattern(float value, std::string_view pattern) {
  if (IsGeneral(pattern) || !std::isfinite(value)) return ToText(value);
  char buffer[64];
  // Fixed notation, because `Digits` cannot read an exponent.
  const char* end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr;
  return Apply(Digits(std::string_view(buffer, end)), pattern);
}

}  // namespace quorvel
