#include "low_memory.h"

#include <dlfcn.h>
#include <sys/mman.h>

#include <atomic>
#include <cerrno>
#include <cstddef>

namespace quorvel {
namespace {

constexpr size_t kLargest = 16 << 20;
std::atomic<bool> isLow = false;

}  // namespace

LowMemory::LowMemory() { isLow = true; }
LowMemory::~LowMemory() { isLow = false; }

}  // namespace quorvel

// Takes the place of the system's for the libraries of this program, which ask for large blocks this way.
extern "C" void* mmap(void* address, size_t length, int protection, int flags, int file, off_t offset) {
  using Map = void* (*)(void*, size_t, int, int, int, off_t);
  static const auto next = reinterpret_cast<Map>(dlsym(RTLD_NEXT, "mmap"));
  if (quorvel::isLow && (flags & MAP_ANONYMOUS) && length > quorvel::kLargest) {
    errno = ENOMEM;
    return MAP_FAILED;
  }
  return next(address, length, protection, flags, file, offset);
}
