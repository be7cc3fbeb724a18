#include "disk_syncs.h"

#include <dlfcn.h>

#include <atomic>

namespace quorvel {
namespace {

std::atomic<int> syncs = 0;

}  // namespace

DiskSyncs::DiskSyncs() : start_(syncs) {}
int DiskSyncs::Count() const { return syncs - start_; }

}  // namespace quorvel

// Takes the place of the system's for the libraries of this program; the store's waits for the disk come this way.
extern "C" int fdatasync(int file) {
  static const auto next = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
  ++quorvel::syncs;
  return next(file);
}
