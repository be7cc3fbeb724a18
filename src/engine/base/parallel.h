#pragma once

#include <cstddef>

#include "engine/base/function_ref.h"

namespace quorvel {

/// Calls `work` once for each index below `count`, on as many threads as the processor runs at once, the caller's
/// among them, and returns when all are done. The calls must share nothing that one of them writes. What the first
/// failing call throws is thrown again here, once every call has ended.
void ParallelFor(size_t count, FunctionRef<void(size_t)> work);

}  // namespace quorvel
