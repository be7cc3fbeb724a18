#pragma once

#include <vector>

#include "engine/scene/transform.h"

namespace quorvel {

class Animator;
class Collider;
class Rigidbody;

enum class RagdollBone { Root, L_Hip, L_Knee, R_Hip, R_Knee, Spine, L_Arm, L_Elbow, R_Arm, R_Elbow, Head };

struct RagdollPart {
  Handle<Transform> anchor;
  Handle<Rigidbody> rigidbody;
  Handle<Collider> collider;
};

/// Gives a humanoid skeleton kinematic bodies of `mass` kilograms in all, disabled colliders, and joints whose limits
/// count from its present pose. The parts come in the order of `RagdollBone`; there are none for any other skeleton.
std::vector<RagdollPart> BuildRagdoll(const Animator& animator, float mass);

}  // namespace quorvel
