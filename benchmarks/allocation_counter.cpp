#include "allocation_counter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

namespace {
thread_local std::uint64_t allocations = 0;

/// QUORVEL_TRACE_ALLOCATIONS=N prints the call stacks of the first N counted allocations to standard error; `addr2line
/// -f -C -e quorvel_benchmarks` reads the offsets.
thread_local bool tracing = false;
thread_local long tracesLeft = 0;

}  // namespace

// The address sanitizer brings operators of its own, and checks that they are used in pairs.
#ifndef __SANITIZE_ADDRESS__
namespace {
void Trace() {
  if (!tracing || tracesLeft <= 0) return;
  --tracesLeft;
  tracing = false;  // What follows may allocate.
  void* frames[48];
  constexpr char kHeading[] = "allocation:\n";
  [[maybe_unused]] const auto written = write(STDERR_FILENO, kHeading, sizeof kHeading - 1);
  backtrace_symbols_fd(frames, backtrace(frames, 48), STDERR_FILENO);
  tracing = true;
}
}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  Trace();
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace quorvel {

AllocationCounter::AllocationCounter(benchmark::State& state) : state_(state), start_(allocations) {
  if (const char* count = std::getenv("QUORVEL_TRACE_ALLOCATIONS")) {
    tracesLeft = std::atol(count);
    tracing = true;
  }
}

AllocationCounter::~AllocationCounter() {
  tracing = false;
  const auto count = static_cast<double>(allocations - start_);
  state_.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

}  // namespace quorvel
