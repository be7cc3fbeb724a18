#pragma once

#include "engine/math/quaternion.h"

namespace quorvel {

/// A limb and where its end should be, all in one space.
struct TwoBoneInput {
  Vector3 root;
  Vector3 middle;
  Vector3 end;
  Vector3 target;
  Vector3 bendDirection;  ///< Where the middle joint goes when the limb is too straight to tell.
};

/// Turns in the input's space, each to be put before its bone's rotation as it was.
struct TwoBoneTurns {
  Quaternion upper;
  Quaternion lower;
};

/// Bends the limb in the plane that it has and points it at the target, or as near as it reaches.
TwoBoneTurns SolveTwoBone(const TwoBoneInput& input);

/// Unit directions, all in one space.
struct LookAtInput {
  Vector3 bodyForward;
  Vector3 headForward;
  Vector3 toTarget;
  float weight = 1;
  float maxAngle = 85;  ///< Degrees from `bodyForward`.
};

/// The turn that makes a head face its target. For a target behind the body it eases back to the front, where it
/// would otherwise snap from one shoulder to the other.
Quaternion SolveLookAt(const LookAtInput& input);

}  // namespace quorvel
