/*
 * Tests the animation math on plain numbers, without a scene: sampling keys, sharing weights
 * between clips, and turning bones toward a target. Tables pair an input with its expected result,
 * within a small tolerance.
 */
#include <gmock/gmock.h>

#include "engine/animation/blend_weights.h"
#include "engine/animation/ik.h"
#include "engine/animation/keys.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

using testing::FloatNear;
using testing::Pointwise;

TEST(Keys, UnevenKeysStepsAndEnds) {
  // Two keys at time 5 make a jump: just before it the value is 30, at 5 the later key gives 50.
  // Between keys it is linear, so 1.15 lies halfway from 20 to 30. Times outside hold the end
  // values, and NaN gives the first.
  const Keys<float> keys{{1, 1.1f, 1.2f, 5, 5, 6}, {10, 20, 30, 30, 50, 60}};
  const std::pair<float, float> cases[] = {{0, 10}, {1.15f, 25}, {4.99f, 30}, {5, 50}, {5.5f, 55}, {9, 60}, {NAN, 10}};
  for (const auto& [time, value] : cases) EXPECT_NEAR(keys.Sample(time), value, 1e-3f) << time;
}

TEST(BlendWeights, OneParameter) {
  // The thresholds are out of order on purpose; the weights come back in the order given. 2.5 lies
  // three quarters of the way from 1 to 3, hence 0.25 and 0.75.
  const float thresholds[] = {1, 0, 3};
  const std::pair<float, std::vector<float>> cases[] = {
      {-1, {0, 1, 0}}, {0.25f, {0.25f, 0.75f, 0}}, {1, {1, 0, 0}}, {2.5f, {0.25f, 0, 0.75f}}, {7, {0, 0, 1}}};
  for (const auto& [value, expected] : cases) {
    std::vector<float> weights(3);
    BlendWeights1D(thresholds, value, weights);
    EXPECT_THAT(weights, Pointwise(FloatNear(1e-5f), expected)) << value;
  }
}

TEST(BlendWeights, TwoParameters) {
  std::vector<BlendPoint> points;
  for (const Vector2& place : {Vector2(0, 0), {0, 1}, {1, 0}, {0, -1}, {-1, 0}})
    points.push_back(BlendPoint::From(place));
  const float diagonal = std::sqrt(0.5f);
  // Values beyond the points, like (0, -3), give the nearest direction full weight, and a diagonal
  // is shared by its two neighbours.
  const std::pair<Vector2, std::vector<float>> cases[] = {{{0, 0}, {1, 0, 0, 0, 0}},
                                                          {{0, 0.25f}, {0.75f, 0.25f, 0, 0, 0}},
                                                          {{0, -3}, {0, 0, 0, 1, 0}},
                                                          {{diagonal, diagonal}, {0, 0.5f, 0.5f, 0, 0}},
                                                          {{-diagonal, -diagonal}, {0, 0, 0, 0.5f, 0.5f}}};
  for (const auto& [value, expected] : cases) {
    std::vector<float> weights(5);
    BlendWeights2D(points, value, weights);
    EXPECT_THAT(weights, Pointwise(FloatNear(1e-4f), expected)) << value.x << ", " << value.y;
  }
}

TEST(TwoBoneIK, ReachesOrPointsAtItsTarget) {
  const struct {
    Vector3 middle, target, expectedEnd;
  } cases[] = {
      {{0, -1, 0}, {0, -1, 0}, {0, -1, 0}},           // Straight, so it bends where it is told to.
      {{0, -1, 0.3f}, {0.5f, -1, 1}, {0.5f, -1, 1}},  // Bent already.
      {{0, -1, 0}, {0, -30, 40}, {0, -1.2f, 1.6f}},   // Out of reach.
      {{0, -1, 0}, {0, 0, 0}, {0, -2, 0}},            // On its own root: left alone.
  };
  for (const auto& [middle, target, expectedEnd] : cases) {
    const Vector3 end(0, -2, 0);
    const TwoBoneTurns turns = SolveTwoBone({kZero, middle, end, target, kForward});
    // Both turns apply to the original offsets in the same space; the lower one already includes
    // the upper one.
    EXPECT_TRUE(Near(turns.upper * middle + turns.lower * (end - middle), expectedEnd));
    EXPECT_GE((turns.upper * middle).z, 0);
  }
}

TEST(LookAtIK, IsLimitedAndDoesNotSnapBehindTheBack) {
  // Turns stop at 85 degrees, and fade to 0 near 180, where a target crossing behind would
  // otherwise flip the head from side to side.
  const std::pair<float, float> cases[] = {{40, 40}, {-120, -85}, {179, 0}, {-179, 0}};
  for (const auto& [toTarget, turned] : cases) {
    const Quaternion turn = SolveLookAt({kForward, kForward, Euler(0, toTarget, 0) * kForward});
    EXPECT_NEAR(SignedAngle(kForward, turn * kForward, kUp), turned, 0.2f);
  }
}

}  // namespace
}  // namespace quorvel
