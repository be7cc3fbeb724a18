#pragma once

#include "characters/traversal/path_records.h"
#include "core/math/easing.h"

namespace quorvel {

class Obstacle;
class TraversableComponent;

struct ObstaclePointBase {
  float angle = 0;                         ///< Degrees of yaw: against the obstacle in a point, in the world in a step.
  Handle<TraversableComponent> commuteTo;  ///< What takes over after a run that ends here.
  Translation transition = Translation::ByDuration(0.25f);  ///< Of the move to here.
  EaseType easing = EaseType::Linear;
  float restDuration = 0;  ///< Seconds to stay after arriving.

  static void Describe(TypeBuilder<ObstaclePointBase>& type);
};

/// A point of a path as one character passes it.
struct ObstacleStep : ObstaclePointBase {
  Vector3 position;  ///< Of the character's origin, in the world.
};

struct ObstaclePoint : ObstaclePointBase {
  Location location;

  static void Describe(TypeBuilder<ObstaclePoint>& type);

  ObstacleStep Convert(const Transform& traverser, const Obstacle& obstacle) const;
};

struct ObstaclePath {
  enum class Path {
    ToFirstPoint,
    ToLastPoint,
    ToClosestEdge,
    ToFarthestEdge,
    FromFirstToLastPoint,
    FromLastToFirstPoint,
    FromClosestToFarthestEdge,
    FromFarthestToClosestEdge
  };

  Path mode = Path::FromClosestToFarthestEdge;
  std::vector<ObstaclePoint> path{1};

  static void Describe(TypeBuilder<ObstaclePath>& type);

  /// The first step is where the character is.
  std::vector<ObstacleStep> GetPathSteps(const Transform& traverser, const Obstacle& obstacle) const;
  /// Seconds, rests included.
  static float GetDuration(std::span<const ObstacleStep> steps);
};

}  // namespace quorvel
