/*
 * Moves a character from one traversable to the next and smooths its animation values. SetActive
 * leaves the old one, runs the entry of the new one to its end, and only then lets Update drive
 * it. Leave may cut in during that entry; it raises the departure count, by which a Visit knows
 * that it is over.
 */
#include "characters/traversal/climbable.h"
#include "engine/scene/frame.h"

namespace quorvel {

void TraversalCharacter::Describe(TypeBuilder<TraversalCharacter>& type) {
  type.Reading("activeTraversable", &TraversalCharacter::activeTraversable)
      .Reading("isActivating", &TraversalCharacter::isActivating)
      .Reading("isReaching", &TraversalCharacter::isReaching);
}

void TraversalCharacter::Awake() {
  character = GetComponent<Character>();
  animator = GetComponent<CharacterAnimator>();
}

Routine TraversalCharacter::SetActive(Handle<TraversableComponent> traversable) {
  // Read before Leave, which clears the active traversable.
  const Handle<Climbable> from = activeTraversable.As<Climbable>();
  if (traversable == activeTraversable || (from && isActivating)) co_return;
  Leave();
  if (!traversable) co_return;

  activeTraversable = traversable;
  isActivating = true;
  // Made after Leave has raised the count: if that made it 4, the visit holds 4 and ends when the
  // next departure makes it 5.
  const Visit visit(*this);
  co_yield traversable->OnActivate(visit, from);
  // After another departure the flags below may belong to a newer entry.
  if (!visit) co_return;
  isActivating = false;
  animationMovementDirection = animationMovementDirectionTarget = animationMovementDirectionVelocity = {};
}

void TraversalCharacter::Leave() {
  ++departures;
  animationMovementTarget = 0;
  isActivating = isReaching = false;
  // Cleared before the call, so a Leave from inside OnDeactivate finds nothing to leave a second
  // time.
  if (const Handle<TraversableComponent> left = std::exchange(activeTraversable, nullptr)) left->OnDeactivate(*this);
}

void TraversalCharacter::Suspend() const {
  Locomotion().useGravity = false;
  Locomotion().verticalSpeed = 0;
}

void TraversalCharacter::Update() {
  animationMovement = SmoothDamp(animationMovement, animationMovementTarget, animationMovementVelocity,
                                 ANIM_SMOOTH_TIME, Time::Delta());
  animationMovementDirection = SmoothDamp(animationMovementDirection, animationMovementDirectionTarget,
                                          animationMovementDirectionVelocity, ANIM_SMOOTH_TIME, Time::Delta());
  if (activeTraversable && !isActivating && !isReaching) activeTraversable->OnUpdate(*this);
}

void TraversalCharacter::OnDisable() {
  if (!Run::IsQuitting()) Leave();
}

QUORVEL_REGISTER(TraversalCharacter);

}  // namespace quorvel
