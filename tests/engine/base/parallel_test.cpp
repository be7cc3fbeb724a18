/*
 * Checks that ParallelFor calls each index exactly once and waits for all calls, even if one
 * throws; the counters are atomic because calls may overlap.
 */
#include "engine/base/parallel.h"

#include <gmock/gmock.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace quorvel {
namespace {

TEST(ParallelFor, CallsEachIndexOnce) {
  for (const size_t count : {0, 1, 1000}) {
    std::vector<std::atomic<int>> calls(count);
    ParallelFor(count, [&](size_t i) { ++calls[i]; });
    for (const std::atomic<int>& called : calls) EXPECT_EQ(called, 1) << count;
  }
}

TEST(ParallelFor, ThrowsWhatACallThrewOnceAllHaveEnded) {
  std::atomic<int> ended = 0;
  EXPECT_THROW(ParallelFor(100,
                           [&](size_t i) {
                             // Counted before the throw, so index 7 is among the 100.
                             ++ended;
                             if (i == 7) throw std::runtime_error("seven");
                           }),
               std::runtime_error);
  EXPECT_EQ(ended, 100);
}

}  // namespace
}  // namespace quorvel
