/*
 * Checks that the slowest of several time scale layers sets the pace, and that a gradual change
 * starts from the current scale.
 */
#include "core/services/time_manager.h"

#include "core/actions/actions.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

using TimeLayers = GameTest;

TEST_F(TimeLayers, TheSlowestLayerWins) {
  LoadScene(R"({"name": "Slow", "components": [
    {"$type": "Actions", "actionsList": [{"$type": "ActionTimescale", "timeScale": 0.5}]}]})");
  TimeManager& time = *TimeManager::Instance();
  time.SetTimeScale(150, 200);
  // A layer may ask for 150, but the resulting scale is held at 99.
  EXPECT_EQ(Time::Scale(), 99);

  Find<Actions>("Slow").Execute();
  time.SetTimeScale(0, 200);
  Step(3);
  EXPECT_EQ(Time::Now(), 0);

  time.SetTimeScale(1, 200);
  // With layer 200 back at 1, the action's 0.5 is the slowest, and the fixed step shrinks along
  // with it.
  EXPECT_EQ(Time::Scale(), 0.5f);
  EXPECT_EQ(Time::FixedDelta(), 0.01f);
}

TEST_F(TimeLayers, ASmoothChangeGoesOnFromWhereTheLayerIs) {
  TimeManager& time = *TimeManager::Instance();
  time.SetSmoothTimeScale(0.2f, 1);
  StepUntil([] { return Time::Now() >= 0.5f; });
  EXPECT_NEAR(Time::Scale(), 0.6f, 0.02f);

  // Halfway from 1 to 0.2 is 0.6, and the new change has to start there instead of jumping back to
  // 1.
  time.SetSmoothTimeScale(2, 1);
  Step();
  EXPECT_NEAR(Time::Scale(), 0.6f, 0.02f);
  StepSeconds(2);
  EXPECT_NEAR(Time::Scale(), 2, 0.01f);
}

}  // namespace
}  // namespace quorvel
