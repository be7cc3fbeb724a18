#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace quorvel {

/// An upright capsule that goes where it is told as far as it can: along walls, up stairs and slopes. It has no gravity
/// of its own. Setting its transform teleports it.
class CharacterController final : public Collider, public IWalker {
public:
  Vector3 center;
  float radius = 0.5f;
  float height = 2;              ///< From tip to tip.
  float slopeLimit = 45;         ///< Degrees; steeper ground stops it like a wall.
  float stepOffset = 0.3f;       ///< The highest step that it climbs from the ground.
  float skinWidth = 0.02f;       ///< The gap that it keeps to everything, the ground included.
  bool detectCollisions = true;  ///< Off, nothing bumps into it and it ignores what it has been put inside.

  static void Describe(TypeBuilder<CharacterController>& type);
  void OnEnable() override;
  ColliderForm Form() const override { return {ColliderForm::Kind::Controller, center, kZero, radius, height}; }

  /// By metres in the world. It passes through the colliders of its own object and of those below it. Does nothing
  /// while it is disabled.
  void Move(const Vector3& motion);

  /// Whether the last move ended by going down onto something.
  bool IsGrounded() const { return groundHeight_.has_value(); }
  /// How far the last move really went, over the frame's time.
  const Vector3& Velocity() const { return velocity_; }

private:
  Vector3 velocity_;
  std::optional<float> groundHeight_;
};

}  // namespace quorvel
