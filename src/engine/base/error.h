#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace quorvel {

/// A mistake in content or in its set-up. The engine catches it where it called the component, logs it and goes on.
class Error : public std::runtime_error {
public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

}  // namespace quorvel
