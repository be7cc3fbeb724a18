/*
 * Brings each message onto one line and passes it to the sink, or to standard error while the sink
 * is empty. The formatting overload ends in the plain one, so both are escaped alike.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <string>

#include "engine/base/error.h"

namespace quorvel {
namespace {

LogSink& Sink() {
  static auto* sink = new LogSink;  // Never freed, so that static destructors may log.
  return *sink;
}

}  // namespace

// Tabs and bytes from 0x80 up pass unchanged, which keeps UTF-8 text readable.
std::string OnOneLine(std::string_view message) {
  std::string line;
  for (const char c : message) {
    if (c == '\n') {
      line += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
      line += fmt::format("\\x{:02x}", static_cast<int>(c));
    } else {
      line += c;
    }
  }
  return line;
}

void Log(LogLevel level, std::string_view message) {
  const std::string line = OnOneLine(message);
  if (Sink()) return Sink()(level, line);
  // Indexed by `LogLevel`, so the order must match that enum.
  constexpr const char* kLeads[] = {"info", "warning", "error"};
  std::fprintf(stderr, "%s: %s\n", kLeads[static_cast<int>(level)], line.c_str());
}

void Log(LogLevel level, fmt::string_view format, fmt::format_args args) { Log(level, fmt::vformat(format, args)); }

void SetLogSink(LogSink sink) { Sink() = std::move(sink); }

}  // namespace quorvel
