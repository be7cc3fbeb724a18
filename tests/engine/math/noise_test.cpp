/*
 * Samples PerlinNoise along a slanted line through a hundred cells, checking that neighbours stay
 * close and that values spread widely between 0 and 1.
 */
#include "engine/math/noise.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorvel {
namespace {

TEST(PerlinNoise, IsSmoothAcrossCellsAndUsesItsRange) {
  // Both start at the wrong end, so samples must replace them.
  float low = 1, high = 0;
  for (float x = -50; x < 50; x += 0.01f) {
    const float value = PerlinNoise(x, x * 0.37f);
    ASSERT_NEAR(value, PerlinNoise(x + 0.01f, (x + 0.01f) * 0.37f), 0.02f) << x;
    low = std::min(low, value);
    high = std::max(high, value);
  }
  EXPECT_TRUE(low > 0 && low < 0.25f && high > 0.75f && high < 1) << low << " " << high;
}

}  // namespace
}  // namespace quorvel
