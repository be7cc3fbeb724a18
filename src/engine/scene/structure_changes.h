#pragma once

#include <cstdint>

namespace quorvel {

/// Counts the changes to which object is whose parent and to which components an object has, for caches of what
/// follows from those alone.
struct StructureChanges {
  static inline std::uint64_t count = 0;
};

}  // namespace quorvel
