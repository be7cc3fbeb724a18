#pragma once

#include <cstdint>

namespace quorvel {

/// Counts what can leave a cache of plain pointers to objects stale: every object that is freed, and every store to a
/// field that such a cache is taken from (the field's setter counts it). A cache taken at the current count is good.
struct ReferenceChanges {
  static inline std::uint64_t count = 0;
};

}  // namespace quorvel
