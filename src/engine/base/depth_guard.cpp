#include "engine/base/depth_guard.h"

#include "engine/base/log.h"

namespace quorvel {

void DepthGuard::Refuse(const char* what) {
  if (refusals_ == 0) LogError("{} nest deeper than the depth limit of {}", what, kLimit);
  if (refusals_ < kPatience && ++refusals_ == kPatience) allowedDepth_ = 0;
}

}  // namespace quorvel
