/*
 * Checks the conventions of rotations and of angle smoothing with turns whose results are known by
 * hand.
 */
#include "support/game_test.h"

namespace quorvel {
namespace {

TEST(Rotation, IsLeftHandedAndTurnsAboutZThenXThenY) {
  EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
  EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, kDown));
  // Z takes right to up, X takes up to forward, Y takes forward to right; another order would end
  // elsewhere.
  EXPECT_TRUE(Near(Euler(90, 90, 90) * kRight, kRight));
  EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3);
}

TEST(Rotation, EulerAnglesReadBackWithinOneTurn) {
  // With x at 90, y and z turn about the same line, so just 50 - 20 = 30 can be read back, as y.
  const std::pair<Vector3, Vector3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                               {{-10, -90, 0}, {350, 270, 0}},
                                               {{0, 360, 0}, {0, 0, 0}},
                                               {{90, 50, 20}, {90, 30, 0}}};
  for (const auto& [given, read] : cases) EXPECT_TRUE(Near(EulerAngles(Euler(given)), read, 0.01f));
}

TEST(Rotation, LooksAlongAnyDirection) {
  // Back is opposite to forward, and up and down leave no sideways direction to derive; both need
  // a choice of their own.
  for (const Vector3& direction : {Vector3(1, 2, -3), kBack, kUp, kDown}) {
    EXPECT_TRUE(Near(LookRotation(direction) * kForward, Normalized(direction)));
    EXPECT_TRUE(Near(FromToRotation(kForward, direction) * kForward, Normalized(direction)));
  }
  EXPECT_EQ(LookRotation(kZero), kIdentity);
}

TEST(SmoothDamp, ArrivesWithoutOvershootAndRestsInAnEmptyFrame) {
  // The short way from 350 to 20 is up to 380. An overshoot would have to come back and fail the
  // comparison in the loop.
  float angle = 350, velocity = 0;
  EXPECT_EQ(SmoothDampAngle(angle, 20, velocity, 0, 0), 350);
  for (int frame = 0; frame < 120; ++frame) {
    const float next = SmoothDampAngle(angle, 20, velocity, 0.2f, 1.f / 60);
    EXPECT_GE(next, angle);
    angle = next;
  }
  EXPECT_NEAR(angle, 380, 0.01);
}

}  // namespace
}  // namespace quorvel
