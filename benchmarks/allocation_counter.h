#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace quorvel {

/// Made just before a benchmark's loop, it adds the column "allocations": this thread's calls of `new` per iteration.
class AllocationCounter {
public:
  explicit AllocationCounter(benchmark::State& state);
  ~AllocationCounter();

private:
  benchmark::State& state_;
  std::uint64_t start_;
};

}  // namespace quorvel
