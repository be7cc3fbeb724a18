#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

/// A local date and time, to the second. The default is the earliest one.
struct DateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  auto operator<=>(const DateTime&) const = default;

  /// The only door to the wall clock.
  static DateTime Now();
  /// Stops the wall clock at `now` for the rest of the run.
  static void SetNow(const DateTime& now);

  /// Reads what `ToText` writes; nothing for any other text, or for a date that does not exist.
  static std::optional<DateTime> Parse(std::string_view text);
};

/// "2031-03-09 17:05:00".
std::string ToText(const DateTime& time);

/// Writes `time` by a pattern such as "dd/MM/yyyy HH:mm": runs of y, M, d, H, h, m, s, t, f, F, g and K, and text in
/// quotes, after "\\" or anywhere else. "%" before a letter reads it alone, and one letter alone is a standard
/// pattern ("d" for "MM/dd/yyyy", "t" for "HH:mm" and so on). A time has no zone, so "z" is not read, with a warning.
/// A malformed pattern logs an error and comes back unchanged.
std::string FormatDate(std::string_view pattern, const DateTime& time);

}  // namespace quorvel
