#pragma once

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace quorvel {

/// The fixture of most tests. A warning or an error that the test has not expected fails it.
class GameTest : public testing::Test, public TestGame {
protected:
  using Run = quorvel::Run;

  ~GameTest() override;

  /// Expects that warnings or errors have come since the last call, each containing `text`.
  void ExpectProblem(std::string_view text);
};

/// `EXPECT_TRUE(Near(transform.Position(), {0, 1, 0}));`
testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f);

}  // namespace quorvel
