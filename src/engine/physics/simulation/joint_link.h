#pragma once

#include "engine/physics/character_joint.h"
#include "engine/physics/simulation/actor.h"

namespace quorvel {

/// Bullet's mirror of a joint. It must go before either actor is rebuilt or goes.
class JointLink {
public:
  /// Without `connected` it holds on to the world.
  JointLink(btDiscreteDynamicsWorld& world, CharacterJoint& joint, Actor& own, Actor* connected);
  ~JointLink();

  /// Whether the joint's fields are still those that it was made from.
  bool Matches(const CharacterJoint& joint) const { return fields_ == FieldsOf(joint); }

private:
  using Fields = std::tuple<Handle<Rigidbody>, Vector3, Vector3, Vector3, Vector4>;
  static Fields FieldsOf(const CharacterJoint& joint);

  btDiscreteDynamicsWorld& world_;
  Fields fields_;
  std::unique_ptr<btTypedConstraint> constraint_;
};

}  // namespace quorvel
