#pragma once

#include "characters/traversal/obstacle_path.h"
#include "characters/traversal/traversable.h"
#include "engine/animation/animation_curve.h"

namespace quorvel {

/// How a character moves and looks on one kind of obstacle.
class ObstacleClip final : public Asset {
public:
  enum class RotationMode { DontRotate, TowardsDestination, TowardsEdgeDirection };
  enum class Animation { AnimationClip, CharacterState };
  enum class ExitSpeed { None, WalkSpeed, RunSpeed };

  RotationMode rotationMode = RotationMode::TowardsDestination;
  float rotationDuration = 0.25f;
  bool ignoreCollisions = true;

  Animation animation = Animation::AnimationClip;
  Handle<AnimationClip> animationClip;  ///< Stretched over the delay, the run and `transitionOut`.
  Handle<CharacterState> characterState;

  // From the path to the character's origin.
  float handlesOffsetUpward = 0;
  float handlesOffsetForward = 0;
  // Added along the obstacle's axes, over the time of each step from 0 to 1.
  AnimationCurve curveOffsetX;
  AnimationCurve curveOffsetY;
  AnimationCurve curveOffsetZ;

  float transitionIn = 0.1f;  ///< Seconds of the animation's fade.
  float transitionOut = 0.2f;
  ExitSpeed exitSpeed = ExitSpeed::None;  ///< Only the player is pushed out.

  static void Describe(TypeBuilder<ObstacleClip>& type);

  /// The way to turn to on a run that ends at `edge`.
  Vector3 GetDirection(const Transform& traverser, const ObstacleStep& edge) const;
  Vector3 GetExitVelocity(const TraversalCharacter& traverser) const;
};

/// Carries a character along a short scripted path: a vault, the way over a wall, a zip line.
class Obstacle : public TraversableComponent {
public:
  using Steps = std::span<const ObstacleStep>;

  float delayIn = 0;  ///< Seconds of animation before the character moves.
  ObstaclePath obstaclePath;
  Handle<ObstacleClip> clip;

  Event<Handle<TraversalCharacter>, Steps> EventStart;
  Event<Handle<TraversalCharacter>, Steps> EventComplete;  ///< With no steps.

  static void Describe(TypeBuilder<Obstacle>& type);

  Routine OnActivate(Visit visit, Handle<Climbable> from) override;
  void OnDeactivate(TraversalCharacter& traverser) override;
  /// Where the character is, when there is no step to take.
  Vector3 GetStartPoint(const TraversalCharacter& traverser, const Climbable* from) const override;
  float GetReachDuration(const TraversalCharacter& traverser, const Climbable* from) const override;

  Vector3 GetHandlesOffset() const;

private:
  void StartAnimation(const TraversalCharacter& traverser, float duration) const;
  void Place(Transform& body, const Vector3& from, const ObstacleStep& to, float progress) const;
  void PushOut(TraversalCharacter& traverser, const Vector3& direction) const;
};

}  // namespace quorvel
