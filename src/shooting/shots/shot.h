#pragma once

#include "shooting/weapons/ammo.h"

namespace quorvel::shooter {

/// Sends off a shot that has been paid for: now, or after the ammunition's delay.
void Fire(Ammo& ammo, CharacterShooter& shooter, float deviation, ShotType shotType);

/// The ammunition's `trajectory` with its range and its layers.
Trajectory TrajectoryOf(const Ammo& ammo);

/// How far a shot strays from `destination`.
Vector3 CalculateError(const Ammo& ammo, Handle<GameObject> invoker, const Vector3& origin, const Vector3& destination,
                       float deviation);

/// Turns two uniform values in [0, 1] into a finite one of the standard normal distribution.
float NormalDistribution(float u1, float u2);

}  // namespace quorvel::shooter
