/*
 * Checks how numbers, dates and text are written for people and read back, mostly through tables
 * of input and expected output. Where a format or pattern is malformed, a log sink counts or keeps
 * the lines, since the functions report the mistake there and return the text unchanged. Such a
 * sink refers to variables of its test, so each of those tests removes it before it returns.
 */
#include "engine/base/format.h"

#include <gmock/gmock.h>

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"

namespace quorvel {
namespace {

TEST(Format, NumbersAreShortAndReadBack) {
  const std::pair<float, const char*> cases[] = {
      {10, "10"},       {0.1f, "0.1"},    {-2.5f, "-2.5"},         {100000, "100000"},      {-0.f, "0"},
      {1e-7f, "1E-07"}, {3e38f, "3E+38"}, {1 / 3.f, "0.33333334"}, {-INFINITY, "-Infinity"}};
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(ToText(number), text);
    // Negative zero is written without its sign and still passes, because 0 and -0 compare equal.
    EXPECT_EQ(ParseFloat(text), number);
  }
  // 1e99 is a proper number but too large for a float, and 2147483648 is one more than an int
  // holds.
  for (const char* text : {"", "1,5", "1x", "+-1", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
  for (const char* text : {"1.0", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
  EXPECT_EQ(ParseInt(" +12 "), 12);
}

TEST(Format, FillsPlaceholders) {
  // Widths count characters and not bytes: é takes two bytes and still gets two spaces to fill
  // three places. Rounding comes before the sign, so -0.04 with one decimal is 0 and not -0. A
  // text ignores a number format, as in {2:00}.
  const std::pair<const char*, const char*> cases[] = {{"{2}: {0}/{1}", "é: 3/1234.675"},
                                                       {"{0:00} {0:D2} {0:F1} {0:X2}", "03 03 3.0 03"},
                                                       {"{1:0} {1:F2} {1:N1}", "1235 1234.68 1,234.7"},
                                                       {"{1:#,##0.# gold}", "1,234.7 gold"},
                                                       {"{3:0%} {3:P1} {3:0.00}", "-100% -99.6% -1.00"},
                                                       {"{4:0.#} {4:.000}", "0 -.040"},
                                                       {"[{2,3}|{0,-3}] {{{0}}}", "[  é|3  ] {3}"},
                                                       {"{2:00} {5}", "é True"}};
  for (const auto& [format, text] : cases) EXPECT_EQ(Format(format, 3, 1234.675f, "é", -0.996f, -0.04f, true), text);
}

TEST(Format, MalformedFormatIsOneErrorAndComesBackUnchanged) {
  int errors = 0;
  SetLogSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
  // {1} is well formed, but there is just one argument, number 0.
  for (const char* format : {"{", "a}", "{}", "{x}", "{1}", "{-1}", "{0,99999999}", "{0:Q}", "{0:'0}"}) {
    errors = 0;
    EXPECT_EQ(Format(format, 1), format);
    EXPECT_EQ(errors, 1) << format;
  }
  SetLogSink({});
}

TEST(DateTime, IsWrittenByPatternAndReadBack) {
  const DateTime time{2032, 2, 29, 0, 5, 9};
  EXPECT_EQ(FormatDate("dd/MM/yyyy HH:mm", time), "29/02/2032 00:05");
  EXPECT_EQ(FormatDate("ddd d MMMM yy 'at' h:mm:ss tt", time), "Sun 29 February 32 at 12:05:09 AM");
  // A single letter is the name of a whole pattern, so d gives the full date, and %d is the way to
  // ask for the day alone. FFF drops trailing zeros, and the point with them when nothing is left.
  const std::pair<const char*, const char*> cases[] = {{"HH:mm:ss.fff", "00:05:09.000"},
                                                       {"HH:mm:ss.FFF", "00:05:09"},
                                                       {"%d/%M", "29/2"},
                                                       {"d", "02/29/2032"},
                                                       {"t", "00:05"},
                                                       {"HHH hh", "00 12"},
                                                       {R"(\d "at" yyyy g)", "d at 2032 A.D."}};
  for (const auto& [pattern, text] : cases) EXPECT_EQ(FormatDate(pattern, time), text) << pattern;
  EXPECT_EQ(DateTime::Parse(ToText(time)), time);
  // 2031 is no leap year, the hours end at 23, and date and time are parted by a space, not a T.
  for (const char* text : {"", "2031-02-29 00:00:00", "2031-01-01 24:00:00", "2031-01-01T00:00:00"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(DateTime, AMalformedPatternIsAnErrorAndAZoneAWarning) {
  std::vector<std::pair<LogLevel, std::string>> lines;
  SetLogSink([&](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
  for (const char* pattern : {"'yy", "HH\\", "%", "%%d", "ffffffff"}) {
    lines.clear();
    EXPECT_EQ(FormatDate(pattern, {}), pattern);
    EXPECT_EQ(lines.size(), 1) << pattern;
    // With at() an empty list throws and fails the test, where [] would read past its end, as the
    // EXPECT above does not stop.
    EXPECT_EQ(lines.at(0).first, LogLevel::Error) << pattern;
  }
  lines.clear();
  EXPECT_EQ(FormatDate("HH:mm zzz", {}), "00:00 zzz");
  EXPECT_THAT(lines, testing::ElementsAre(testing::Pair(LogLevel::Warning, testing::HasSubstr("does not read \"z\""))));
  SetLogSink({});
}

TEST(Utf8, WorksOnCharactersAndSurvivesBrokenText) {
  EXPECT_EQ(ToUpper("élan ωж"), "ÉLAN ΩЖ");
  EXPECT_EQ(ToLower("ÉLAN"), "élan");
  EXPECT_EQ(Trim("\u00A0 a b\t\n"), "a b");
  EXPECT_FALSE(IsValidUtf8("a\xC3"));
  // A byte that starts no character and a character cut short each become one U+FFFD, and the é
  // between them survives.
  EXPECT_EQ(DecodeUtf8("\xFFé\xC3"), U"\uFFFDé\uFFFD");
}

}  // namespace
}  // namespace quorvel
