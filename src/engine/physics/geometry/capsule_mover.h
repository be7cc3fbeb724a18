#pragma once

#include <span>
#include <vector>

#include "engine/physics/geometry/convex.h"

namespace quorvel {

class Collider;

/// Collide and slide for an upright capsule: the algorithm of `CharacterController`, apart from any scene.
class CapsuleMover {
public:
  struct Obstacle {
    geometry::Convex solid;
    Collider* collider = nullptr;
    bool isCharacter = false;   ///< Never climbed or stood on.
    geometry::Contact nearest;  ///< From the start of the move; filled in by `Move`.
  };

  struct Request {
    geometry::Capsule capsule;  ///< With its skin; `a` is the lower end.
    Vector3 motion;
    float stepOffset = 0;
    float minGroundNormalY = 0;         ///< The cosine of the slope limit.
    std::optional<float> groundHeight;  ///< Of the point it stood on after its last move.
    bool escapes = true;                ///< Whether it leaves what it starts in, or ignores it.
    float skin = 0;                     ///< Of the capsule's radius: no deeper, an overlap only touches.
  };

  struct Hit {
    Collider* collider = nullptr;
    Vector3 point, normal;
  };

  struct Result {
    Vector3 escape;  ///< The way out of what it started in.
    Vector3 travel;  ///< What became of the motion.
    std::optional<float> groundHeight;
  };

  /// Everything that the move could touch; the caller fills it before each `Move`.
  std::vector<Obstacle> obstacles;

  static Bounds Reach(const Request& request);

  Result Move(const Request& request);
  /// What the last move ran into, in order; the ground comes last.
  std::span<const Hit> Hits() const { return hits_; }

private:
  struct Touch {
    const Obstacle* obstacle = nullptr;
    geometry::Contact contact;
    Vector3 surfaceNormal;
    bool bears = false;  ///< Walkable ground, or a low edge of it.
  };

  bool MeasureObstacles();
  void Escape();
  void Rise(float height);
  void Walk(const Vector3& way);
  bool Slide(const Vector3& way);
  bool StepUp(const Vector3& way, float distanceToBeat);
  std::optional<float> Fall(float height);

  std::optional<Touch> Advance(const Vector3& way);
  Touch Classify(const Obstacle& obstacle, const geometry::Contact& contact) const;
  bool IsWalkable(const Vector3& normal) const;
  void Record(const Touch& touch);

  Request request_;
  Vector3 offset_;     ///< From where the move began.
  float stepTop_ = 0;  ///< The height of the highest edge that can be stepped on.
  std::vector<Hit> hits_;
};

}  // namespace quorvel
