#pragma once

#include <optional>

#include "engine/scene/time.h"

namespace quorvel {

/// Follows one press of a key or a button, for the sources that wait for it to be held.
class Hold {
public:
  void Begin() { downTime_ = Time::Now(); }
  void End() { downTime_.reset(); }
  bool HasLasted(float holdTime) const { return downTime_ && Time::Now() - *downTime_ > holdTime; }

private:
  std::optional<float> downTime_;
};

}  // namespace quorvel
