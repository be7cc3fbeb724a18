#include "engine/base/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace quorvel {
namespace {

constexpr std::string_view kStandardPattern = "yyyy-MM-dd HH:mm:ss";
constexpr std::string_view kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

PerRun<std::optional<DateTime>> stoppedClock;

std::chrono::year_month_day CalendarDay(const DateTime& time) {
  return std::chrono::year(time.year) / time.month / time.day;
}

/// The text for a run of `count` times `letter`.
std::string Field(char letter, size_t count, const DateTime& time) {
  const auto number = [count](int value) { return fmt::format("{:0{}}", value, count); };
  const auto name = [count](std::string_view full) { return std::string(count == 3 ? full.substr(0, 3) : full); };
  switch (letter) {
    case 'y': return number(count <= 2 ? time.year % 100 : time.year);
    case 'M': return count <= 2 ? number(time.month) : name(kMonths[time.month - 1]);
    case 'd':
      return count <= 2 ? number(time.day) : name(kWeekdays[std::chrono::weekday(CalendarDay(time)).c_encoding()]);
    case 'H': return number(time.hour);
    case 'h': return number((time.hour + 11) % 12 + 1);
    case 'm': return number(time.minute);
    case 's': return number(time.second);
    case 't': return std::string(time.hour < 12 ? "AM" : "PM").substr(0, count);
    default: return std::string(count, letter);
  }
}

}  // namespace

DateTime DateTime::Now() {
  if (*stoppedClock) return **stoppedClock;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void DateTime::SetNow(const DateTime& now) { *stoppedClock = now; }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  if (text.size() != kStandardPattern.size()) return std::nullopt;
  const auto number = [text](size_t at, size_t count) { return ParseInt(text.substr(at, count)).value_or(-1); };
  const auto below = [](int value, int limit) { return value >= 0 && value < limit; };
  const DateTime time{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
  const bool exists = time.year > 0 && CalendarDay(time).ok() && below(time.hour, 24) && below(time.minute, 60) &&
                      below(time.second, 60);
  return exists && ToText(time) == text ? std::optional(time) : std::nullopt;
}

std::string ToText(const DateTime& time) { return FormatDate(kStandardPattern, time); }

std::string FormatDate(std::string_view pattern, const DateTime& time) {
  if (pattern.empty()) return ToText(time);
  std::string out;
  for (size_t at = 0; at < pattern.size();) {
    if (pattern[at] != '\'') {
      const size_t end = std::min(pattern.find_first_not_of(pattern[at], at), pattern.size());
      out += Field(pattern[at], end - at, time);
      at = end;
    } else if (const size_t close = pattern.find('\'', at + 1); close != pattern.npos) {
      out += pattern.substr(at + 1, close - at - 1);
      at = close + 1;
    } else {
      LogError("Malformed format \"{}\": a quote has no partner", pattern);
      return std::string(pattern);
    }
  }
  return out;
}

}  // namespace quorvel
