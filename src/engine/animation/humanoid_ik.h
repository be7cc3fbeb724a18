#pragma once

#include <array>
#include <optional>

#include "engine/math/quaternion.h"

namespace quorvel {

class Skeleton;

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

/// What an IK pass asks of a humanoid, in world space.
struct IKGoals {
  struct Limb {
    std::optional<Vector3> position;     ///< Unset: where the clips have put it.
    std::optional<Quaternion> rotation;  ///< As `Skeleton::Facing` has it.
    float positionWeight = 0;
    float rotationWeight = 0;
  };

  std::array<Limb, 4> limbs;  ///< By `AvatarIKGoal`.
  Vector3 lookAtPosition;
  float lookAtWeight = 0;
};

/// Turns the neck, the head and the limbs of a humanoid skeleton.
void ApplyIK(const Skeleton& skeleton, const IKGoals& goals);

/// Where the hand or foot is now.
Vector3 LimbEndPosition(const Skeleton& skeleton, AvatarIKGoal goal);
Quaternion LimbEndRotation(const Skeleton& skeleton, AvatarIKGoal goal);

}  // namespace quorvel
