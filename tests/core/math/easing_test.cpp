/*
 * Checks the easing curves by number and by name: that they start and end on the given values,
 * stay there outside 0 to 1, make no jump between, and hit known points.
 */
#include "core/math/easing.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(Easing, EveryCurveHoldsItsEndsAndHasNoJump) {
  for (int number = 0; number <= 40; ++number) {
    const auto ease = [number](float t) { return Easing::GetEase(static_cast<EaseType>(number), 5, -3, t); };
    EXPECT_EQ(ease(-1), 5) << number;
    EXPECT_EQ(ease(0), 5) << number;
    EXPECT_EQ(ease(1), -3) << number;
    EXPECT_EQ(ease(2), -3) << number;
    // The range from 5 to -3 spans 8, so a difference of 0.3 over a 2000th of the time leaves room
    // for steep curves but not for a break between two halves.
    for (int step = 0; step < 2000; ++step) ASSERT_NEAR(ease(step / 2000.f), ease((step + 1) / 2000.f), 0.3) << number;
  }
  // Numbers outside 0 to 40 give 0, which is neither the start nor the end value.
  EXPECT_EQ(Easing::GetEase(static_cast<EaseType>(41), 5, 6, 0.5f), 0);
  EXPECT_EQ(Easing::GetEase(static_cast<EaseType>(-1), 5, 6, 0.5f), 0);
}

TEST(Easing, KnownValues) {
  using enum EaseType;
  // An OutIn curve joins two half-size curves: QuartOutIn at 0.75 is 0.5 + 0.5 * 0.5^4 = 0.53125.
  const struct {
    EaseType type;
    float t, expected;
  } cases[] = {
      {Linear, 0.3f, 0.3f},          {QuadIn, 0.5f, 0.25f},        {QuadOut, 0.5f, 0.75f},
      {QuadInOut, 0.25f, 0.125f},    {QuadOutIn, 0.25f, 0.375f},   {CubicInOut, 0.75f, 0.9375f},
      {QuartOutIn, 0.75f, 0.53125f}, {QuintIn, 0.5f, 0.03125f},    {SineOut, 0.5f, 0.707107f},
      {ExpoIn, 0.5f, 0.03125f},      {CircIn, 0.6f, 0.2f},         {ElasticOut, 0.15f, 1.353553f},
      {BackIn, 0.5f, -0.087698f},    {BounceOut, 0.5f, 0.765625f}, {BounceIn, 0.05f, 0.015469f},
  };
  for (const auto& [type, t, expected] : cases) {
    EXPECT_NEAR(Easing::GetEase(type, 0, 1, t), expected, 1e-5) << static_cast<int>(type);
  }
  EXPECT_EQ(Easing::BackOutIn(2, 7, 0.3f), Easing::GetEase(BackOutIn, 2, 7, 0.3f));
}

}  // namespace
}  // namespace quorvel
