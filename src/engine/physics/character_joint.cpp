/*
 * Lists joints with the simulation's participants while they are enabled, and notes the pose in
 * which the two bodies were joined. `Awake` takes that pose, and `Start` takes it again if the
 * connected body was changed in between.
 */
#include "engine/physics/character_joint.h"

#include "engine/physics/simulation/participants.h"

namespace quorvel {

void CharacterJoint::Describe(TypeBuilder<CharacterJoint>& type) {
  type.Field("connectedBody", &CharacterJoint::connectedBody)
      .Field("anchor", &CharacterJoint::anchor)
      .Field("axis", &CharacterJoint::axis)
      .Field("swingAxis", &CharacterJoint::swingAxis)
      .Field("lowTwistLimit", &CharacterJoint::lowTwistLimit)
      .Field("highTwistLimit", &CharacterJoint::highTwistLimit)
      .Field("swing1Limit", &CharacterJoint::swing1Limit)
      .Field("swing2Limit", &CharacterJoint::swing2Limit);
}

void CharacterJoint::OnEnable() { participants->joints.push_back(this); }
void CharacterJoint::OnDisable() { std::erase(participants->joints, this); }

void CharacterJoint::Join() {
  joinedTo_ = connectedBody;
  // A handle whose body is gone looks like that of a joint pinned to the world; this flag tells
  // the two apart.
  hadBody_ = static_cast<bool>(connectedBody);
  restPosition_ = transform().Position();
  restRotation_ = transform().Rotation();
  if (!connectedBody) return;
  const Transform& other = connectedBody->transform();
  restPosition_ = other.InverseTransformDirection(restPosition_ - other.Position());
  // With the other body turned by 30 degrees and this one by 50 about the same axis, 20 remain.
  restRotation_ = Inverse(other.Rotation()) * restRotation_;
}

void CharacterJoint::JoinIfChanged() {
  if (joinedTo_ != connectedBody) Join();
}

QUORVEL_REGISTER(CharacterJoint);

}  // namespace quorvel
