#pragma once

namespace quorvel {

/// While it lives, this process is refused any large block of memory that it maps, as on a device short of memory.
class LowMemory {
public:
  LowMemory();
  ~LowMemory();
  LowMemory(const LowMemory&) = delete;
  LowMemory& operator=(const LowMemory&) = delete;
};

}  // namespace quorvel
