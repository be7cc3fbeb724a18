/*
 * Runs the physics phase of a frame and passes its touches on to listeners. Step moves the bodies,
 * which fills `contacts`, then FindOverlaps fills `overlaps`, and both trackers report through the
 * Tell functions. All of them share `state`, and a second hook shows the bodies between steps.
 */
#include "engine/physics/listeners.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation/dynamics.h"
#include "engine/physics/simulation/pair_tracker.h"
#include "engine/scene/frame.h"

namespace quorvel {
namespace {

using Stage = PairTracker::Stage;

struct PhysicsState {
  Vector3 gravity{0, -9.81f, 0};
  Dynamics dynamics;
  PairTracker contacts, overlaps;
  std::vector<geometry::Convex> pieces;
};
PerRun<PhysicsState> state;

void FindOverlaps(ColliderSet& colliders) {
  colliders.Flush();
  for (const auto& volume : colliders.Entries()) {
    if (!volume->collider->isTrigger || !volume->hasShape) continue;
    // Two still colliders are never paired: a still trigger looks among the mobile ones alone. Two
    // mobile triggers find each other twice, which the tracker allows.
    const auto among = volume->IsMobile() ? ColliderSet::Among::All : ColliderSet::Among::Mobile;
    for (const ColliderEntry* other : colliders.Find(volume->bounds, among)) {
      // Parts of one object or of one body don't trigger each other.
      if (other->object == volume->object || (other->body && other->body == volume->body)) continue;
      if (Overlap(volume->shape, other->shape, state->pieces)) state->overlaps.Add(*volume->collider, *other->collider);
    }
  }
}

void TellOverlap(const GameObject& listeners, Stage stage, Collider& other, const Vector3&, const Vector3&) {
  listeners.Notify<ITriggerListener>([&](ITriggerListener& listener) {
    switch (stage) {
      case Stage::Enter: return listener.OnTriggerEnter(other);
      case Stage::Stay: return listener.OnTriggerStay(other);
      case Stage::Exit: return listener.OnTriggerExit(other);
    }
  });
}

void TellContact(const GameObject& listeners, Stage stage, Collider& other, const Vector3& point,
                 const Vector3& normal) {
  listeners.Notify<ICollisionListener>([&](ICollisionListener& listener) {
    const Handle<Rigidbody> body = other.AttachedRigidbody();
    // Names the object of the body that was touched, or the collider's own where there is no body.
    const Collision collision{other, body ? body->gameObject() : other.gameObject(), point, normal};
    switch (stage) {
      case Stage::Enter: return listener.OnCollisionEnter(collision);
      case Stage::Stay: return listener.OnCollisionStay(collision);
      case Stage::Exit: return listener.OnCollisionExit(collision);
    }
  });
}

void Step() {
  ColliderSet& colliders = ColliderSet::Get();
  colliders.Poll();
  state->dynamics.Step(Time::Delta(), state->gravity, state->contacts);
  // Comes after the dynamics, so that triggers are tested once the bodies have moved.
  FindOverlaps(colliders);
  state->overlaps.Report(&TellOverlap);
  state->contacts.Report(&TellContact);
}

const FrameHook step(FramePhase::Physics, &Step);
// Before anything that comes after the steps can look at a body.
const FrameHook show(
    FramePhase::Pointer, [] { state->dynamics.Show(Time::FixedFraction()); }, -100);

}  // namespace

Vector3 Physics::Gravity() { return state->gravity; }

void Physics::SetGravity(const Vector3& gravity) {
  // A NaN or infinite component leaves the old gravity in force, as it would spread into the
  // bodies' motion.
  if (IsFinite(gravity)) state->gravity = gravity;
}

}  // namespace quorvel
