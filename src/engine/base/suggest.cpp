/*
 * Picks the candidate that the fewest single-letter edits separate from the wrong name, ignoring
 * case. There is no limit on the distance, so even a poor match is offered.
 */
#include "engine/base/suggest.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <vector>

namespace quorvel {
namespace {

bool SameLetter(unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }

size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (size_t i = 0; i < a.size(); ++i) {
    // `diagonal` saves the previous row's value, which the loop overwrites in place.
    size_t diagonal = row[0]++;
    for (size_t j = 0; j < b.size(); ++j) {
      const size_t replaced = diagonal + !SameLetter(a[i], b[j]);
      diagonal = row[j + 1];
      row[j + 1] = std::min({replaced, row[j] + 1, row[j + 1] + 1});
    }
  }
  return row.back();
}

}  // namespace

std::string DidYouMean(std::string_view wrong, std::span<const std::string_view> candidates) {
  constexpr size_t kLongestName = 200;
  std::string_view nearest;
  // Wraps to the largest `size_t`, so the first candidate is taken; on a tie the earlier one
  // stays.
  size_t least = -1;
  for (const std::string_view candidate : candidates) {
    // The work grows with the product of both lengths, so an overlong name is cut.
    const size_t distance = EditDistance(wrong.substr(0, kLongestName), candidate);
    if (distance < least) {
      least = distance;
      nearest = candidate;
    }
  }
  return nearest.empty() ? "" : fmt::format(" (did you mean \"{}\"?)", nearest);
}

}  // namespace quorvel
