#pragma once

#include "characters/traversal/path_records.h"
#include "characters/traversal/traversable.h"
#include "engine/input/key_code.h"

namespace quorvel {

/// How one kind of climbable is held, moved along and left.
class ClimbClip final : public Asset {
public:
  /// Whether the axis "Vertical" means up on the screen or into it.
  enum class Orientation { Vertical, Horizontal };
  enum class InputMode { Directional, AutomaticForward, AutomaticBackward };

  // From the path to the character's origin, in the climbable's axes.
  float offsetUpward = 0;
  float offsetForward = 0.1f;
  bool ignoreCollisions = false;
  Orientation orientation = Orientation::Vertical;
  Translation transition = Translation::BySpeed(6);  ///< Onto the path from anywhere but another climbable.

  Handle<AnimatorController> animatorController;  ///< The state while climbing; gets "Move", "MoveX" and "MoveY".
  Handle<AnimatorController> reachController;     ///< The gesture of jumping off; gets "X" and "Y".
  Handle<AnimatorController> grabController;      ///< The gesture of arriving; gets "X" and "Y".

  float reachStartDelay = 0;    ///< Seconds of the reach gesture before the character lets go.
  Translation reachTransition;  ///< Onto the path from another climbable.
  float reachEndDelay = 0;      ///< Only stretches the reach gesture.

  float moveForwardSpeed = 4;  ///< Towards B.
  float moveBackwardSpeed = 4;
  InputMode inputMovement = InputMode::Directional;
  KeyCode inputKeyDrop = KeyCode::LeftShift;
  KeyCode inputKeyTraverse = KeyCode::Space;
  float maxTraverseDistance = 2;

  static void Describe(TypeBuilder<ClimbClip>& type);
};

/// A segment in a climbable's space.
struct ClimbPath {
  struct Point {
    Vector3 position;
    float angle = 0;  ///< The way that a character faces there, in degrees about the climbable's up.

    static void Describe(TypeBuilder<Point>& type);
  };

  Point pointA{kLeft};
  Point pointB{kRight};

  static void Describe(TypeBuilder<ClimbPath>& type);

  Segment InWorld(const Transform& owner) const {
    return {owner.TransformPoint(pointA.position), owner.TransformPoint(pointB.position)};
  }
  /// Of a character at that point of the world.
  Quaternion GetRotation(const Vector3& source, const Transform& owner) const;
};

/// A straight line to climb along: a ladder, a ledge, a pipe. The axes move the character as the camera sees it.
class Climbable final : public TraversableComponent {
public:
  static constexpr float TRANSITION_GRAB = 0.1f;

  ClimbPath path;
  Handle<ClimbClip> clip;
  bool canDrop = true;
  /// What takes over when the character moves past that end.
  Handle<TraversableComponent> commuteToA;
  Handle<TraversableComponent> commuteToB;
  std::vector<Handle<TraversableComponent>> reachables;  ///< What it can jump to. The later one wins a tie.

  static void Describe(TypeBuilder<Climbable>& type);

  Routine OnActivate(Visit visit, Handle<Climbable> from) override;
  void OnDeactivate(TraversalCharacter& traverser) override;
  void OnUpdate(TraversalCharacter& traverser) override;
  Vector3 GetStartPoint(const TraversalCharacter& traverser, const Climbable* from) const override;
  float GetReachDuration(const TraversalCharacter& traverser, const Climbable* from) const override;

  /// From the path to the character's origin, in the world.
  Vector3 GetHandlesOffset() const;

private:
  Routine JumpTo(Visit visit, Handle<TraversableComponent> reachable);
  Vector3 ReadInput() const;
  Handle<TraversableComponent> FindReachable(const TraversalCharacter& traverser, const Vector3& input) const;
  /// 1 towards B, -1 towards A, or 0.
  float ChooseWay(const Vector3& input, const Vector3& direction) const;
  void Climb(TraversalCharacter& traverser, const Vector3& input);
  void Animate(TraversalCharacter& traverser, float way, const Vector3& input) const;
};

}  // namespace quorvel
