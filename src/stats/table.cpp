/*
 * Converts between an amount and its tier, where each start is a closed formula rather than a
 * running sum.
 */
#include "stats/table.h"

namespace quorvel {

void Table::Describe(TypeBuilder<Table>& type) {
  type.Field("maxTier", &Table::maxTier).Field("threshold", &Table::threshold);
}

float Table::Tier(float progress, float maxTier, float threshold) {
  if (progress < 0) return 0;
  // Solves the formula of Progress for the tier: with a threshold of 50, an amount of 150 gives
  // (sqrt(25) + 1) / 2 = 3, and Progress(3) is 150.
  const auto tier = static_cast<float>(std::floor((std::sqrt(8.0 * progress / threshold + 1) + 1) / 2));
  return tier < maxTier ? tier : maxTier;
}

float Table::Progress(float tier, float threshold) { return std::floor((tier * tier - tier) * threshold / 2); }

float Table::PercentNextTier(float progress) const {
  const float tier = Tier(progress);
  if (tier >= maxTier) return 1;
  const float start = Progress(tier, threshold);
  const float next = Progress(std::min(tier + 1, maxTier), threshold);
  return next > start ? (progress - start) / (next - start) : 0;
}

}  // namespace quorvel
