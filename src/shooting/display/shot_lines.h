#pragma once

#include "shooting/shots/trajectory.h"

namespace quorvel::shooter {

class CharacterShooter;

class BaseLineRenderer : public Component {
public:
  static constexpr int CAP_CORNERS = 5;
  static constexpr Color DEFAULT_COLOR{1, 1, 1, 0.5f};

protected:
  BaseLineRenderer() = default;

  /// A thin line starts at a width of 0.
  void SetupLineRenderer(const ShootingBase& data, bool thinLine);

  Handle<LineRenderer> lineRenderer;
};

/// The trail of a shot. It fades and then destroys its object; the tail of a straight one runs to its head meanwhile.
class ShootingTrailRenderer final : public BaseLineRenderer {
public:
  /// Nothing when `data` has the trail switched off.
  static void Create(const ShootingTrail& data, std::span<const Vector3> points);

  void Update() override;

private:
  double startTime = 0;
  float totalDuration = 1;
  float startAlpha = 1;
  Vector3 positionA;  // Where the tail began.
};

/// Shows where the shot that is being charged would fly.
class TrajectoryRenderer final : public BaseLineRenderer {
public:
  /// A child of the shooter's muzzle.
  static Handle<TrajectoryRenderer> Create(const Trajectory& trajectory, CharacterShooter& shooter);

  void UpdateTrajectory();
  /// After the aim IK, which is older and so comes first, has moved the muzzle.
  void LateUpdate() override { UpdateTrajectory(); }

private:
  Trajectory trajectory;
  Handle<CharacterShooter> shooter;
};

}  // namespace quorvel::shooter
