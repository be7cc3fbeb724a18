#pragma once

#include "engine/scene/transform.h"

namespace quorvel {

enum class ForceMode {
  Force = 0,           ///< Newtons, for one physics step.
  Impulse = 1,         ///< Newton seconds.
  VelocityChange = 2,  ///< Metres a second, whatever the mass.
  Acceleration = 5,    ///< Metres a second squared, for one physics step, whatever the mass.
};

/// Has the simulation move its object, with the colliders on and below it. Fields may be set at any time, and setting
/// its transform teleports it.
class Rigidbody final : public Component {
public:
  float mass = 1;  ///< Kilograms.
  float drag = 0;  ///< Roughly the share of its speed that it loses in a second.
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;  ///< Moved only through its transform; it carries and shoves others, and ignores forces.
  bool interpolate = true;   ///< Shown between its last two steps, so that it moves smoothly at any frame rate.
  Vector3 velocity;
  Vector3 angularVelocity;  ///< Radians a second.

  static void Describe(TypeBuilder<Rigidbody>& type);
  void OnEnable() override;
  void OnDisable() override;

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
  /// Away from `center`, fading to nothing at `radius` from the body's nearest side; a radius of 0 never fades.
  void AddExplosionForce(float force, const Vector3& center, float radius, ForceMode mode = ForceMode::Force);

  /// It has come to rest, and costs nothing until something disturbs it.
  bool IsSleeping() const { return sleeping_ && !isKinematic; }
  /// From `OnEnable` to `OnDisable`.
  bool IsSimulated() const { return simulated_; }

private:
  friend class Actor;

  float SafeMass() const;
  Vector3 ImpulseOf(const Vector3& force, ForceMode mode) const;

  // The impulses given at points since the last step, and their moment about the object's position.
  Vector3 pointImpulse_, pointMoment_;
  bool sleeping_ = false;
  bool simulated_ = false;
};

}  // namespace quorvel
