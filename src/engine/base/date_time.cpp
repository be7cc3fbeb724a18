/*
 * Reads the wall clock, or the time it was stopped at, and converts dates to and from text.
 * FormatDate does all the writing: it expands a one-letter standard pattern, then walks the
 * pattern and has Field produce the text for each run of a letter. ToText is FormatDate with a
 * fixed pattern, and Parse relies on ToText to confirm what it has read.
 */
#include "engine/base/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace quorvel {
namespace {

// Parse takes its fields from fixed positions in this layout, so the two have to change together.
constexpr std::string_view kStandardPattern = "yyyy-MM-dd HH:mm:ss";
constexpr std::string_view kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
// Starts with Sunday because c_encoding counts from Sunday as 0.
constexpr std::string_view kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// While this is empty, Now reads the system's clock.
PerRun<std::optional<DateTime>> stoppedClock;

std::chrono::year_month_day CalendarDay(const DateTime& time) {
  return std::chrono::year(time.year) / time.month / time.day;
}

/// The patterns that one letter alone stands for.
std::optional<std::string_view> StandardPattern(char letter) {
  switch (letter) {
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
    case 'U': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'M':
    case 'm': return "MMMM dd";
    case 'O':
    case 'o': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff";
    case 'R':
    // Without its quotes the M of GMT would be read as the month.
    case 'r': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'Y':
    case 'y': return "yyyy MMMM";
    default: return std::nullopt;
  }
}

/// The text for a run of `count` times `letter`, which the pattern reads; nothing for a letter that it does not.
std::optional<std::string> Field(char letter, size_t count, const DateTime& time) {
  // Pads with zeros to at least `digits`: 5 in two digits is "05", while 2031 in one digit stays
  // "2031".
  const auto number = [](int value, size_t digits) { return fmt::format("{:0{}}", value, digits); };
  // Three letters give the short name, such as "Mar", and four or more the full one.
  const auto name = [count](std::string_view full) { return std::string(count == 3 ? full.substr(0, 3) : full); };
  const size_t upToTwo = std::min<size_t>(count, 2);
  switch (letter) {
    // For 2005, "y" gives "5", "yy" gives "05" and "yyyy" gives "2005".
    case 'y': return count <= 2 ? number(time.year % 100, count) : number(time.year, count);
    // The month has to be from 1 to 12 here, as it indexes the table.
    case 'M': return count <= 2 ? number(time.month, count) : name(kMonths[time.month - 1]);
    case 'd':
      return count <= 2 ? number(time.day, count)
                        : name(kWeekdays[std::chrono::weekday(CalendarDay(time)).c_encoding()]);
    case 'H': return number(time.hour, upToTwo);
    // Hours 0 and 12 both give 12, and 13 gives (13 + 11) % 12 + 1 = 1.
    case 'h': return number((time.hour + 11) % 12 + 1, upToTwo);
    case 'm': return number(time.minute, upToTwo);
    case 's': return number(time.second, upToTwo);
    // "t" gives the first letter alone, "tt" both.
    case 't': return std::string(time.hour < 12 ? "AM" : "PM").substr(0, upToTwo);
    case 'f': return std::string(count, '0');  // To the second, so the fraction is none.
    case 'F': return "";
    case 'g': return "A.D.";
    case 'K': return "";  // A local time without its zone.
    // Of the letters that FormatDate takes for fields, only "z" gets here.
    default: return std::nullopt;
  }
}

/// The letters that stand for a part of the time, with "z" for its zone.
constexpr std::string_view kFieldLetters = "yMdHhmstfFgKz";

}  // namespace

DateTime DateTime::Now() {
  if (*stoppedClock) return **stoppedClock;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void DateTime::SetNow(const DateTime& now) { *stoppedClock = now; }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  if (text.size() != kStandardPattern.size()) return std::nullopt;
  // ParseInt is more lenient than this format: it trims spaces and takes a sign. The comparison
  // with ToText below makes up for that.
  const auto number = [text](size_t at, size_t count) { return ParseInt(text.substr(at, count)).value_or(-1); };
  const auto below = [](int value, int limit) { return value >= 0 && value < limit; };
  const DateTime time{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
  // The calendar check knows the length of each month, so 29 February passes in leap years only.
  const bool exists = time.year > 0 && CalendarDay(time).ok() && below(time.hour, 24) && below(time.minute, 60) &&
                      below(time.second, 60);
  // Writing the time again and comparing catches what the numbers alone let through, such as wrong
  // separators, or "+7" for the month, which would be written "07".
  return exists && ToText(time) == text ? std::optional(time) : std::nullopt;
}

std::string ToText(const DateTime& time) { return FormatDate(kStandardPattern, time); }

std::string FormatDate(std::string_view pattern, const DateTime& time) {
  // ToText passes a pattern that is not empty, so the two functions do not call each other without
  // end.
  if (pattern.empty()) return ToText(time);
  // A single letter without a standard pattern, such as "H", goes on to be read as a field. "%d"
  // has two characters, so it gives the day and not the standard pattern.
  const std::optional<std::string_view> standard = pattern.size() == 1 ? StandardPattern(pattern[0]) : std::nullopt;
  if (standard) return FormatDate(*standard, time);

  std::string out, unread;
  const auto malformed = [&](std::string_view why) {
    LogError("Malformed format \"{}\": {}", pattern, why);
    return std::string(pattern);
  };
  // False for a fraction of more digits than there are.
  const auto read = [&](char letter, size_t count) {
    const std::optional<std::string> field = Field(letter, count, time);
    // Each letter is noted once, so that the warning at the end names it once however often it
    // occurs.
    if (!field && unread.find(letter) == unread.npos) unread += letter;
    // An empty fraction takes its point with it.
    if (letter == 'F' && out.ends_with('.')) out.pop_back();
    // A run that is not read stays in the text, so "zzz" comes out as "zzz".
    out += field ? *field : std::string(count, letter);
    return letter != 'f' || count <= 7;
  };
  for (size_t at = 0; at < pattern.size();) {
    const char c = pattern[at];
    const bool isField = kFieldLetters.find(c) != kFieldLetters.npos;
    if (c == '\'' || c == '"') {
      // Only the same kind of quote closes, so double quotes can enclose a single one.
      const size_t close = pattern.find(c, at + 1);
      if (close == pattern.npos) return malformed("a quote has no partner");
      out += pattern.substr(at + 1, close - at - 1);
      at = close + 1;
    } else if (c == '\\' || c == '%') {
      // The next character as it is, or after "%" the next letter read alone.
      if (at + 1 == pattern.size() || pattern[at + 1] == '%') return malformed("a mark has nothing after it");
      const char next = pattern[at + 1];
      if (c == '%' && kFieldLetters.find(next) != kFieldLetters.npos) {
        if (!read(next, 1)) return malformed("a fraction of a second has more than seven digits");
      } else {
        out += next;
      }
      at += 2;
    } else if (isField) {
      // A run that reaches the end of the pattern finds no other character, and the minimum turns
      // npos into the pattern's size.
      const size_t end = std::min(pattern.find_first_not_of(c, at), pattern.size());
      if (!read(c, end - at)) return malformed("a fraction of a second has more than seven digits");
      at = end;
    } else {
      out += c;
      ++at;
    }
  }
  if (!unread.empty())
    LogWarning("The date format \"{}\" does not read \"{}\": a saved time has no zone", pattern, unread);
  return out;
}

}  // namespace quorvel
