/*
 * Handles a refused DepthGuard: the innermost matching watch notes it, otherwise the first refusal
 * is logged, and the sixteenth shuts every further guard until the outermost ends.
 */
#include "engine/base/depth_guard.h"

#include <string_view>

#include "engine/base/log.h"

namespace quorvel {

void DepthGuard::Refuse(const char* what) {
  Watch* watch = watch_;
  while (watch && std::string_view(watch->what_) != what) watch = watch->outer_;
  if (watch) {
    watch->refused_ = true;
  } else if (refusals_ == 0) {
    LogError("{} nest deeper than the depth limit of {}", what, kLimit);
  }
  if (refusals_ < kPatience && ++refusals_ == kPatience) allowedDepth_ = 0;
}

}  // namespace quorvel
