#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

/// The number as the pattern of a `Format` placeholder asks for it; nothing when the pattern is malformed.
std::optional<std::string> ApplyNumberPattern(std::int64_t value, std::string_view pattern);
std::optional<std::string> ApplyNumberPattern(float value, std::string_view pattern);

}  // namespace quorvel
