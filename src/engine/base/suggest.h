#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quorvel {

/// ` (did you mean "nearest"?)` for the end of an error message; empty when there are no candidates.
std::string DidYouMean(std::string_view wrong, std::span<const std::string_view> candidates);

}  // namespace quorvel
