/*
 * Actions that push rigidbodies, set gravity and store a hit of the pointer's ray. The two that
 * work on a target object get it from TargetAction, which calls PerformOn; the other three start
 * from Perform and know just the invoker. Values kept in properties are read against the invoker
 * when the action runs, so two runs may use different numbers. A missing rigidbody or a ray that
 * hits nothing changes nothing.
 */
#include "core/actions/target_action.h"
#include "core/services/pointer_ray.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace quorvel {

class ActionRigidbody final : public TargetAction {
public:
  // A flag lets the value of the matching name through; with all three false the body is left as
  // it is.
  bool changeMass = false;
  bool changeUseGravity = false;
  bool changeIsKinematic = false;
  NumberProperty mass = 1;
  BoolProperty useGravity = true;
  BoolProperty isKinematic = true;

  static void Describe(TypeBuilder<ActionRigidbody>& type) {
    type.Field("changeMass", &ActionRigidbody::changeMass);
    type.Field("changeUseGravity", &ActionRigidbody::changeUseGravity);
    type.Field("changeIsKinematic", &ActionRigidbody::changeIsKinematic);
    type.Field("mass", &ActionRigidbody::mass);
    type.Field("useGravity", &ActionRigidbody::useGravity);
    type.Field("isKinematic", &ActionRigidbody::isKinematic);
  }

  void PerformOn(GameObject& object, Handle<GameObject> invoker) override {
    const Handle<Rigidbody> body = object.GetComponent<Rigidbody>();
    if (!body) return;
    // A property whose flag is off is not even evaluated.
    if (changeMass) body->mass = mass.GetValue(invoker);
    if (changeUseGravity) body->useGravity = useGravity.GetValue(invoker);
    if (changeIsKinematic) body->isKinematic = isKinematic.GetValue(invoker);
  }
};
QUORVEL_REGISTER(ActionRigidbody);

class ActionPhysics final : public TargetAction {
public:
  Vector3 force;
  ForceMode forceMode = ForceMode::Impulse;
  Space spaceMode = Space::Self;

  static void Describe(TypeBuilder<ActionPhysics>& type) {
    type.Field("force", &ActionPhysics::force);
    type.Field("forceMode", &ActionPhysics::forceMode);
    type.Field("spaceMode", &ActionPhysics::spaceMode);
  }

  void PerformOn(GameObject& object, Handle<GameObject>) override {
    if (const Handle<Rigidbody> body = object.GetComponent<Rigidbody>()) {
      // With `Self` the vector is read in the object's own axes and turned to world axes first, so
      // (0, 0, 5) pushes along the object's own z axis wherever it faces.
      body->AddForce(spaceMode == Space::Self ? object.transform().TransformDirection(force) : force, forceMode);
    }
  }
};
QUORVEL_REGISTER(ActionPhysics);

/// A body is pushed once for each of its own object's colliders in range.
class ActionExplosion final : public InstantAction {
public:
  // When true, the blast starts at this action's own transform and `position` is not read.
  bool useActionPosition = true;
  TargetPosition position{PositionTarget::Invoker};
  NumberProperty radius = 5;
  NumberProperty force = 10;  ///< Newton seconds at the centre.

  static void Describe(TypeBuilder<ActionExplosion>& type) {
    type.Field("useActionPosition", &ActionExplosion::useActionPosition);
    type.Field("position", &ActionExplosion::position);
    type.Field("radius", &ActionExplosion::radius);
    type.Field("force", &ActionExplosion::force);
  }

  void Perform(Handle<GameObject> invoker) override {
    const Vector3 centre = useActionPosition ? transform().Position() : position.GetPosition(invoker);
    // Read once before the loop, so that all bodies in one blast share the same radius and force.
    const float reach = radius.GetValue(invoker), impulse = force.GetValue(invoker);
    // Trigger colliders are skipped, so an object that has no other kind is not pushed.
    for (const auto collider : Physics::OverlapSphere(centre, reach, {kAllLayers, QueryTriggerInteraction::Ignore})) {
      const Handle<Rigidbody> body = collider->GetComponent<Rigidbody>();
      if (body) body->AddExplosionForce(impulse, centre, reach, ForceMode::Impulse);
    }
  }
};
QUORVEL_REGISTER(ActionExplosion);

class ActionGravity final : public InstantAction {
public:
  Vector3Property gravity = Vector3(0, -9.81f, 0);

  static void Describe(TypeBuilder<ActionGravity>& type) { type.Field("gravity", &ActionGravity::gravity); }

  // This sets the gravity of the physics as a whole, not of one object, and nothing here puts the
  // former value back afterwards.
  void Perform(Handle<GameObject> invoker) override { Physics::SetGravity(gravity.GetValue(invoker)); }
};
QUORVEL_REGISTER(ActionGravity);

/// Stores what is under the pointer; a miss leaves the variables as they are.
class ActionStoreRaycastMouse final : public InstantAction {
public:
  VariableProperty storePoint;
  VariableProperty storeGameObject;

  static void Describe(TypeBuilder<ActionStoreRaycastMouse>& type) {
    type.Field("storePoint", &ActionStoreRaycastMouse::storePoint);
    type.Field("storeGameObject", &ActionStoreRaycastMouse::storeGameObject);
  }

  void Perform(Handle<GameObject> invoker) override {
    const std::optional<RaycastHit> hit = RaycastPointer();
    // Leaving before the first Set means that one run writes both variables or neither.
    if (!hit) return;
    storePoint.Set(hit->point, invoker);
    storeGameObject.Set(hit->collider->gameObject(), invoker);
  }
};
QUORVEL_REGISTER(ActionStoreRaycastMouse);

}  // namespace quorvel
