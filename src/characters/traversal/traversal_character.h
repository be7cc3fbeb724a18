#pragma once

#include "characters/animation/character_animator.h"
#include "characters/character/character.h"

namespace quorvel {

class Climbable;
class TraversableComponent;

/// Holds the one traversable that its character is on. The traversal actions add it where it is missing.
class TraversalCharacter final : public Component {
public:
  static constexpr float ANIM_SMOOTH_TIME = 0.1f;

  Handle<Character> character;
  Handle<CharacterAnimator> animator;  ///< Empty for a character without a model.

  Handle<TraversableComponent> activeTraversable;
  bool isActivating = false;  ///< The entry runs; for an obstacle that is the whole run.
  bool isReaching = false;    ///< It gathers itself for a jump to another traversable.

  float animationMovementTarget = 0;  ///< Along a climb: -1 towards A, 1 towards B.
  float animationMovement = 0;
  Vector2 animationMovementDirectionTarget;  ///< Where it strains to while it cannot move.
  Vector2 animationMovementDirection;

  static void Describe(TypeBuilder<TraversalCharacter>& type);

  /// Leaves the active traversable and runs the entry of that one, if any. Ignored while a climb's entry runs.
  Routine SetActive(Handle<TraversableComponent> traversable);
  /// Starts that on this component, where it outlives either traversable.
  RoutineHandle ChangeTo(Handle<TraversableComponent> traversable) { return StartRoutine(SetActive(traversable)); }
  /// Lets go at once, even in the middle of an entry.
  void Leave();
  void SetIsReaching() { isReaching = true; }

  CharacterLocomotion& Locomotion() const { return character->characterLocomotion; }
  /// Holds it in the air, for a traversable to place.
  void Suspend() const;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

private:
  friend class Visit;

  int departures = 0;
  float animationMovementVelocity = 0;
  Vector2 animationMovementDirectionVelocity;
};

/// One stay of a character on a traversable. It tests false once the character has left, for whatever reason.
class Visit {
public:
  explicit Visit(TraversalCharacter& traverser) : traverser_(traverser), number_(traverser.departures) {}

  explicit operator bool() const { return traverser_ && traverser_->character && traverser_->departures == number_; }
  TraversalCharacter& operator*() const { return *traverser_; }
  TraversalCharacter* operator->() const { return &*traverser_; }

  /// Until more than `seconds` have gone by, or the visit is over.
  Wait For(float seconds) const {
    return Until([visit = *this, end = Time::PreciseNow() + seconds] { return !visit || Time::PreciseNow() > end; });
  }

private:
  Handle<TraversalCharacter> traverser_;
  int number_;
};

}  // namespace quorvel
