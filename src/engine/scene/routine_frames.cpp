#include <array>

#include "engine/scene/routine.h"

namespace quorvel {

// The address sanitizer has to see each frame's own allocation, to catch a frame used after it has ended.
#ifndef __SANITIZE_ADDRESS__
namespace {

constexpr std::size_t kStep = 64;          ///< Frames are kept by their size rounded up to this.
constexpr std::size_t kLargest = 64 * 64;  ///< Larger ones are rare, and go back to the heap.

/// Ended frames of each size, linked through their first bytes. They are never given back: a game keeps running
/// about as many routines at a time as it did before.
struct FreeFrame {
  FreeFrame* next;
};
thread_local std::array<FreeFrame*, kLargest / kStep> freeFrames{};

constexpr std::size_t ClassOf(std::size_t size) { return (size - 1) / kStep; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  if (size == 0 || size > kLargest) return ::operator new(size);
  FreeFrame*& first = freeFrames[ClassOf(size)];
  if (!first) return ::operator new((ClassOf(size) + 1) * kStep);
  return std::exchange(first, first->next);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  if (size == 0 || size > kLargest) return ::operator delete(frame);
  FreeFrame*& first = freeFrames[ClassOf(size)];
  first = new (frame) FreeFrame{first};
}
#else
void* Routine::promise_type::operator new(std::size_t size) { return ::operator new(size); }
void Routine::promise_type::operator delete(void* frame, std::size_t) noexcept { ::operator delete(frame); }
#endif

}  // namespace quorvel
