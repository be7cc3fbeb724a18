/*
 * Keeps what the game asks of a body until the physics step takes it. Enabling puts the body on
 * the participants' list that the simulation walks, and disabling takes it off. Pushes go through
 * `ImpulseOf`, which turns the four modes into newton seconds; the linear part changes `velocity`
 * at once, while the turning part waits in `pointImpulse_` and `pointMoment_` for `Actor::Drive`.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/collider_set.h"
#include "engine/physics/simulation/participants.h"

namespace quorvel {

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
  type.Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("interpolate", &Rigidbody::interpolate)
      .Field("velocity", &Rigidbody::velocity)
      .Field("angularVelocity", &Rigidbody::angularVelocity)
      .Reading("isSleeping", &Rigidbody::IsSleeping);
}

void Rigidbody::OnEnable() {
  simulated_ = true;
  participants->bodies.push_back(this);
  ColliderSet::Get().Reattach(gameObject());
}

void Rigidbody::OnDisable() {
  simulated_ = sleeping_ = false;
  // Nothing given before may act once the body is enabled again.
  velocity = angularVelocity = pointImpulse_ = pointMoment_ = kZero;
  std::erase(participants->bodies, this);
  ColliderSet::Get().Reattach(gameObject());
}

// Zero, negative and NaN masses become 1e-4, so that impulses can be divided by the result.
float Rigidbody::SafeMass() const { return mass > 1e-4f ? std::min(mass, 1e9f) : 1e-4f; }

Vector3 Rigidbody::ImpulseOf(const Vector3& force, ForceMode mode) const {
  const bool lasts = mode == ForceMode::Force || mode == ForceMode::Acceleration;
  const bool perKilogram = mode == ForceMode::VelocityChange || mode == ForceMode::Acceleration;
  // With a mass of 2 and a step of 0.02 s, an acceleration of 10 gives 10 * 0.02 * 2 = 0.4, which
  // `AddForce` divides by 2 again to 0.2 m/s.
  const Vector3 impulse = force * (lasts ? Time::FixedDelta() : 1) * (perKilogram ? SafeMass() : 1);
  return isKinematic || !IsFinite(impulse) ? kZero : impulse;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  const Vector3 impulse = ImpulseOf(force, mode);
  velocity += impulse / SafeMass();
  if (impulse != kZero) sleeping_ = false;
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  AddForce(force, mode);
  pointImpulse_ += ImpulseOf(force, mode);
  // Taken about the object's position, since the centre of mass is known only to the actor, which
  // shifts the moment there.
  pointMoment_ += Cross(position - transform().Position(), ImpulseOf(force, mode));
}

void Rigidbody::AddExplosionForce(float force, const Vector3& center, float radius, ForceMode mode) {
  std::optional<Bounds> bounds;
  gameObject().FindInChildren(kindOf<Collider>, Inactive::Skip, [&](void* found) {
    const Collider& collider = *static_cast<Collider*>(found);
    if (collider.isTrigger || collider.AttachedRigidbody() != this) return false;
    const Bounds part = collider.GetBounds();
    if (!bounds) bounds = part;
    bounds->Encapsulate(part);
    return false;
  });
  if (!bounds) bounds = Bounds{transform().Position(), transform().Position()};

  const Vector3 side = bounds->ClosestPoint(center);
  // At 1 m from the nearest side with a radius of 4, three quarters of the force arrive. A centre
  // inside the bounds is its own closest point and gives all of it.
  const float share = radius > 0 ? Clamp01(1 - Distance(side, center) / radius) : 1;
  const Vector3 away = Normalized(bounds->Center() - center);
  AddForceAtPosition((away == kZero ? kUp : away) * (force * share), side, mode);
}

QUORVEL_REGISTER(Rigidbody);

}  // namespace quorvel
