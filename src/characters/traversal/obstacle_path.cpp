/*
 * Turns an obstacle's points into the steps of one character's run and adds up their time.
 * GetPathSteps puts the character's own position first, converts the points and then picks or
 * orders them by mode; Obstacle takes its start point, its duration and the run itself from that
 * list.
 */
#include "characters/traversal/obstacle.h"

namespace quorvel {

void ObstaclePointBase::Describe(TypeBuilder<ObstaclePointBase>& type) {
  type.Field("angle", &ObstaclePointBase::angle)
      .Field("commuteTo", &ObstaclePointBase::commuteTo)
      .Field("transition", &ObstaclePointBase::transition)
      .Field("easing", &ObstaclePointBase::easing)
      .Field("restDuration", &ObstaclePointBase::restDuration);
}

void ObstaclePoint::Describe(TypeBuilder<ObstaclePoint>& type) {
  type.Base<ObstaclePointBase>().Field("location", &ObstaclePoint::location);
}

ObstacleStep ObstaclePoint::Convert(const Transform& traverser, const Obstacle& obstacle) const {
  const Quaternion rotation = obstacle.transform().Rotation() * AngleAxis(angle, kUp);
  // Takes the handles offset out of the character's present rotation and into the rotation at this
  // point, so it depends on how the character is turned when the steps are made.
  const Vector3 offset = rotation * Inverse(traverser.Rotation()) * obstacle.GetHandlesOffset();
  ObstacleStep step{*this, location.Get(obstacle.transform()) + offset};
  // The step starts as a copy of the point's shared settings, and its angle is then replaced by
  // the world yaw: 30 degrees on an obstacle turned by 90 become 120.
  step.angle = EulerAngles(rotation).y;
  return step;
}

void ObstaclePath::Describe(TypeBuilder<ObstaclePath>& type) {
  type.Field("mode", &ObstaclePath::mode).Field("path", &ObstaclePath::path);
}

std::vector<ObstacleStep> ObstaclePath::GetPathSteps(const Transform& traverser, const Obstacle& obstacle) const {
  std::vector<ObstacleStep> steps{{{}, traverser.Position()}};
  for (const ObstaclePoint& point : path) steps.push_back(point.Convert(traverser, obstacle));
  const ObstacleStep first = path.empty() ? ObstacleStep() : steps[1];
  const ObstacleStep last = path.empty() ? ObstacleStep() : steps.back();
  const float toFirst = Distance(steps[0].position, first.position),
              toLast = Distance(steps[0].position, last.position);

  bool forward = true;
  switch (mode) {
    case Path::ToFirstPoint: return {steps[0], first};
    case Path::ToLastPoint: return {steps[0], last};
    case Path::ToClosestEdge: return {steps[0], toFirst < toLast ? first : last};
    case Path::ToFarthestEdge: return {steps[0], toFirst > toLast ? first : last};
    case Path::FromFirstToLastPoint: break;
    case Path::FromLastToFirstPoint: forward = false; break;
    // At equal distances this runs from last to first, and so does the opposite mode. A single
    // point is the same either way.
    case Path::FromClosestToFarthestEdge: forward = toFirst < toLast; break;
    case Path::FromFarthestToClosestEdge: forward = toFirst > toLast; break;
  }
  // The character's own step stays in front: points A, B, C become character, C, B, A. Each keeps
  // its transition, easing and rest, which belong to arriving there.
  if (!forward) std::reverse(steps.begin() + 1, steps.end());
  return steps;
}

float ObstaclePath::GetDuration(std::span<const ObstacleStep> steps) {
  float total = 0;
  // The first step is where the character already is, so it adds no time.
  for (size_t i = 1; i < steps.size(); ++i) {
    total += steps[i].transition.Get(steps[i - 1].position, steps[i].position) + steps[i].restDuration;
  }
  return total;
}

}  // namespace quorvel
