#include "engine/base/depth_guard.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/log.h"

namespace quorvel {
namespace {

/// Recurses twice at each level, as content that branches does: without patience it would never end.
int Branch(int& entered) {
  const DepthGuard guard("branches");
  if (!guard) return 0;
  ++entered;
  return 1 + std::max(Branch(entered), Branch(entered));
}

TEST(DepthGuard, RefusesBeyondTheLimitAndAfterAFewRefusalsAllUntilTheOutermostEnds) {
  int errors = 0;
  SetLogSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
  for (int run = 1; run <= 2; ++run) {
    int entered = 0;
    EXPECT_EQ(Branch(entered), DepthGuard::kLimit);
    // The way down, then the 11 guards that the first 16 refusals leave room for.
    EXPECT_EQ(entered, DepthGuard::kLimit + 11);
    EXPECT_EQ(errors, run);
  }
  SetLogSink({});
}

}  // namespace
}  // namespace quorvel
