#pragma once

#include "engine/scene/transform.h"

namespace quorvel {

/// How long a move from one point to another takes.
struct Translation {
  enum class Mode { BySpeed, ByDuration };

  Mode mode = Mode::ByDuration;
  float speed = 4;     ///< Metres a second.
  float duration = 1;  ///< Seconds.

  static void Describe(TypeBuilder<Translation>& type);
  static Translation BySpeed(float speed) { return {.mode = Mode::BySpeed, .speed = speed}; }
  static Translation ByDuration(float duration) { return {.duration = duration}; }

  /// Seconds. Without a speed, or by duration over ten centimetres or less, the move takes no time.
  float Get(const Vector3& origin, const Vector3& target) const;
};

/// A point in its owner's space, or wherever another transform is. Content may write just the point or the reference.
struct Location {
  enum class Type { Position, Transform };

  Type type = Type::Position;
  Vector3 position;
  Handle<Transform> transform;

  static void Describe(TypeBuilder<Location>& type);

  Vector3 Get(const Transform& owner) const;
};

struct Segment {
  static constexpr float kLeastLength = 0.01f;

  Vector3 pointA;
  Vector3 pointB;

  float Length() const { return Distance(pointA, pointB); }
  Vector3 NearestSegmentPoint(const Vector3& point) const;
};

}  // namespace quorvel
