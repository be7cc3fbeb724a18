#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvel {

/// The text on one line: control characters, a zero byte among them, become escapes such as "\x00" and "\n".
std::string OnOneLine(std::string_view text);

/// A mistake in content or in its set-up. Its text is on one line, so that outside text can neither cut it short nor
/// forge a line of the log. The engine catches it where it called the component, logs it and goes on.
class Error : public std::runtime_error {
public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(OnOneLine(fmt::vformat(format, fmt::make_format_args(args...)))) {}
};

}  // namespace quorvel
