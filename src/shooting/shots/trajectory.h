#pragma once

#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"

namespace quorvel::shooter {

/// How a line looks.
struct ShootingBase {
  Handle<Material> material;  ///< Without one, it is white and half transparent.
  LineTextureMode textureMode = LineTextureMode::Stretch;
  LineAlignment alignement = LineAlignment::View;
  float width = 0.1f;

  static void Describe(TypeBuilder<ShootingBase>& type);
};

/// The line that a cast leaves behind.
struct ShootingTrail : ShootingBase {
  bool useShootingTrail = true;
  float duration = 0.1f;  ///< Seconds of fading for each metre of its length.

  static void Describe(TypeBuilder<ShootingTrail>& type);
};

/// The flight of a charged shot, and the line that foretells it.
struct Trajectory : ShootingBase {
  enum class Mode { Straight, Curve };

  Mode mode = Mode::Curve;
  Vector3 offset = kForward;  ///< Where it starts, along its origin's axes.
  float minVelocity = 10;     ///< At no charge.
  float maxVelocity = 20;     ///< At full charge.
  float resolution = 0.1f;    ///< Seconds between the points of a curve.
  // An ammunition puts its own in place of these.
  float maxDistance = 10;
  LayerMask layerMask = kAllLayers;

  static void Describe(TypeBuilder<Trajectory>& type);

  float Speed(float charge) const { return Lerp(minVelocity, maxVelocity, charge); }
};

/// Fills `points` with the flight from that pose, as far as what it strikes. Trigger volumes do not stop it.
std::optional<RaycastHit> GetTrajectory(const Vector3& origin, const Quaternion& rotation, const Trajectory& trajectory,
                                        float charge, std::vector<Vector3>& points);

}  // namespace quorvel::shooter
