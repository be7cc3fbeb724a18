/*
 * Turns logged warnings and errors into test failures, both those left at a test's end and those a
 * test expects but does not get.
 */
#include "support/game_test.h"

namespace quorvel {

// Quitting comes first, so that problems logged while the game shuts down count as well.
GameTest::~GameTest() {
  Quit();
  for (const std::string& line : TakeProblems()) ADD_FAILURE() << "unexpected " << line;
}

void GameTest::ExpectProblem(std::string_view text) {
  // Taking the lines empties the log.
  const std::vector<std::string> lines = TakeProblems();
  if (lines.empty()) ADD_FAILURE() << "expected a line with: " << text;
  for (const std::string& line : lines) {
    if (line.find(text) == line.npos) ADD_FAILURE() << "expected a line with: " << text << "\nfound " << line;
  }
}

testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance) {
  if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x, actual.y,
                                                    actual.z, tolerance, expected.x, expected.y, expected.z);
}

}  // namespace quorvel
