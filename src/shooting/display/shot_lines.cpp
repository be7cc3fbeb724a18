/*
 * Builds two kinds of line in the world: the trail left by a shot, and the predicted path of one
 * being charged. Both get their `LineRenderer` from `SetupLineRenderer`, which must run before
 * anything writes points or reads the material. A trail then fades by the clock until it destroys
 * its object, while a trajectory is computed anew in each `LateUpdate`.
 */
#include "shooting/display/shot_lines.h"

#include "shooting/shooter/character_shooter.h"

namespace quorvel::shooter {
namespace {

PerRun<Handle<Material>> DEFAULT_MATERIAL;

Handle<Material> DefaultMaterial() {
  // Made on first use and then shared by the lines whose data names no material.
  if (!*DEFAULT_MATERIAL) {
    *DEFAULT_MATERIAL = Clone(PlainMaterial(Shading::Unlit, BlendMode::Alpha));
    (*DEFAULT_MATERIAL)->color = BaseLineRenderer::DEFAULT_COLOR;
  }
  return *DEFAULT_MATERIAL;
}

}  // namespace

QUORVEL_REGISTER(BaseLineRenderer);
QUORVEL_REGISTER(ShootingTrailRenderer);
QUORVEL_REGISTER(TrajectoryRenderer);

void BaseLineRenderer::SetupLineRenderer(const ShootingBase& data, bool thinLine) {
  lineRenderer = gameObject().AddComponent<LineRenderer>();
  LineRenderer& line = *lineRenderer;
  line.SetMaterial(data.material ? data.material : DefaultMaterial());
  line.castShadows = line.receiveShadows = false;
  line.alignment = data.alignement;
  line.textureMode = data.textureMode;
  line.numCapVertices = CAP_CORNERS;
  line.startWidth = thinLine ? 0 : data.width;
  line.endWidth = data.width;
}

void ShootingTrailRenderer::Create(const ShootingTrail& data, std::span<const Vector3> points) {
  // `front` and `back` below need at least one point.
  if (!data.useShootingTrail || points.empty()) return;
  ShootingTrailRenderer& trail = *GameObject::Create("ShootingTrailRenderer").AddComponent<ShootingTrailRenderer>();
  trail.SetupLineRenderer(data, true);
  trail.lineRenderer->positions.assign(points.begin(), points.end());
  trail.positionA = points.front();
  trail.startAlpha = trail.lineRenderer->MaterialAt(0).color.a;
  trail.startTime = Time::PreciseNow();
  // `duration` counts seconds per metre, straight from the first point to the last: 20 m at 0.01
  // last 0.2 s, however the path bends between them.
  trail.totalDuration = Distance(points.front(), points.back()) * data.duration;
}

void ShootingTrailRenderer::Update() {
  const float t = Progress(static_cast<float>(Time::PreciseNow() - startTime), totalDuration);
  TryStep(*this, [&] {
    lineRenderer->OwnMaterial().color = lineRenderer->endColor.WithAlpha(Lerp(startAlpha, 0, t));
    // Measured from the kept start, since `ends[0]` is itself overwritten: at t = 0.5 the tail is
    // halfway to the head.
    if (std::vector<Vector3>& ends = lineRenderer->positions; ends.size() == 2) ends[0] = Lerp(positionA, ends[1], t);
  });
  if (t >= 1) Destroy(gameObject());
}

Handle<TrajectoryRenderer> TrajectoryRenderer::Create(const Trajectory& trajectory, CharacterShooter& shooter) {
  const auto line = GameObject::Create("ArcLineRenderer", shooter.ShotOrigin()).AddComponent<TrajectoryRenderer>();
  line->trajectory = trajectory;
  line->shooter = shooter;
  line->SetupLineRenderer(trajectory, false);
  // Needs the three lines above, and gives the line its points before its first `LateUpdate`.
  line->UpdateTrajectory();
  return line;
}

void TrajectoryRenderer::UpdateTrajectory() {
  const float charge = shooter ? shooter->GetCharge() : 0;
  TryStep(*this, [&] {
    GetTrajectory(transform().Position(), transform().Rotation(), trajectory, charge, lineRenderer->positions);
  });
}

}  // namespace quorvel::shooter
