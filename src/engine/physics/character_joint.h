#pragma once

#include "engine/physics/rigidbody.h"

namespace quorvel {

/// A ball joint with limits, between the body on its object and another. Angles count from the pose in which the two
/// were joined. Neither these two nor two bodies joined to the same one collide.
class CharacterJoint final : public Component {
public:
  Handle<Rigidbody> connectedBody;  ///< Empty pins it to the world.
  Vector3 anchor;                   ///< In its object's space, like both axes.
  Vector3 axis = kRight;            ///< The axis of twist.
  Vector3 swingAxis = kUp;

  // Degrees; 180 either way leaves that turn free.
  /// Twist is the connected body's turn as this one sees it: with the axis to the right, a thigh that swings forward
  /// twists by a positive angle.
  float lowTwistLimit = -20;
  float highTwistLimit = 70;
  float swing1Limit = 40;  ///< Either way about `swingAxis`.
  float swing2Limit = 40;  ///< Either way about the third axis.

  static void Describe(TypeBuilder<CharacterJoint>& type);
  void Awake() override { Join(); }
  void OnEnable() override;
  void Start() override { JoinIfChanged(); }
  void OnDisable() override;

  /// The body that it was joined to is disabled or destroyed, so it holds nothing.
  bool HasLostItsBody() const { return connectedBody ? !connectedBody->IsSimulated() : hadBody_; }

private:
  friend class JointLink;

  void Join();
  void JoinIfChanged();

  Handle<Rigidbody> joinedTo_;
  bool hadBody_ = false;
  // Its own pose when it was joined, as the connected body saw it.
  Vector3 restPosition_;
  Quaternion restRotation_;
};

}  // namespace quorvel
