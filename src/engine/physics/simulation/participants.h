#pragma once

#include <vector>

#include "engine/base/per_run.h"

namespace quorvel {

class CharacterJoint;
class Rigidbody;

/// The enabled bodies and joints, in the order in which they were enabled.
struct Participants {
  std::vector<Rigidbody*> bodies;
  std::vector<CharacterJoint*> joints;
};

inline PerRun<Participants> participants;

}  // namespace quorvel
