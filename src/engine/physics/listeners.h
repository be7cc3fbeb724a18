#pragma once

#include "engine/physics/collider.h"

namespace quorvel {

// The calls of the first two come in the physics step, to the objects of both colliders and of their bodies. A pair
// that ends because one of them is disabled or destroyed gets no exit.

/// One of the two colliders is a trigger, and one has a rigid body or belongs to a character or an agent.
class ITriggerListener {
public:
  virtual void OnTriggerEnter(Collider&) {}
  /// In each step after the first.
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

protected:
  ~ITriggerListener() = default;
};

struct Collision {
  Collider& collider;      ///< The other one.
  GameObject& gameObject;  ///< That of the other one's body, or its own when it has none.
  Vector3 point;
  Vector3 normal;  ///< Out of the other one.
};

/// One of the two colliders belongs to a body that is not kinematic.
class ICollisionListener {
public:
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

protected:
  ~ICollisionListener() = default;
};

struct ControllerColliderHit {
  Collider& collider;
  Vector3 point;
  Vector3 normal;  ///< Out of the collider; at the edge of a stair, that of its tread.
};

/// Called on a `CharacterController`'s object at the end of a move, for each thing that it ran into, the ground last.
/// The controller's velocity is then still the one that it came with.
class IControllerHitListener {
public:
  virtual void OnControllerColliderHit(const ControllerColliderHit& hit) = 0;

protected:
  ~IControllerHitListener() = default;
};

}  // namespace quorvel
