#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace quorvel {

enum class LogLevel { Info, Warning, Error };

/// Writes one line. Control characters in the message are escaped, so that outside text cannot forge a line.
void Log(LogLevel level, std::string_view message);
void Log(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, format, fmt::make_format_args(args...));
}

/// Sends the log to `sink` in place of standard error; an empty sink restores that.
using LogSink = std::function<void(LogLevel, std::string_view message)>;
void SetLogSink(LogSink sink);

}  // namespace quorvel
