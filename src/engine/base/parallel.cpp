#include "engine/base/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace quorvel {

void ParallelFor(size_t count, FunctionRef<void(size_t)> work) {
  // Asking for the processors reads a file of the system's, and a frame may have nothing to share out.
  static const size_t processors = std::max(1u, std::thread::hardware_concurrency());
  if (count == 0) return;
  std::atomic<size_t> next = 0;
  std::exception_ptr failure;
  std::mutex failureLock;
  const auto takeTurns = [&] {
    for (size_t i; (i = next++) < count;) {
      try {
        work(i);
      } catch (...) {
        const std::lock_guard lock(failureLock);
        if (!failure) failure = std::current_exception();
      }
    }
  };

  const size_t helpers = std::min(processors, count) - 1;
  {
    std::vector<std::jthread> threads;
    threads.reserve(helpers);
    for (size_t i = 0; i < helpers; ++i) threads.emplace_back(takeTurns);
    takeTurns();
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace quorvel
