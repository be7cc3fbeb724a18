/*
 * Takes movement control from a character and gives it back. TakeControl records whether the
 * character was controllable, and OnDeactivate, reached through the character's Leave, uses that
 * record to undo the changes. The same records tell OnDisable whom to send away.
 */
#include "characters/traversal/traversable.h"

#include "engine/scene/frame.h"

namespace quorvel {

void TraversableComponent::Describe(TypeBuilder<TraversableComponent>& type) {
  type.Field("onEnter", &TraversableComponent::onEnter).Field("onExit", &TraversableComponent::onExit);
}

void TraversableComponent::TakeControl(TraversalCharacter& traverser, bool ignoreCollisions) {
  CharacterLocomotion& locomotion = traverser.Locomotion();
  // Must come before SetIsControllable(false), or false would be saved and later restored.
  users.push_back({traverser, locomotion.isControllable});
  locomotion.SetDirectionalDirection(kZero);
  locomotion.SetIsControllable(false);
  locomotion.isBusy = true;
  locomotion.characterController->detectCollisions = !ignoreCollisions;
  onEnter.Raise(traverser.gameObject());
}

void TraversableComponent::OnDeactivate(TraversalCharacter& traverser) {
  // A character that leaves before TakeControl ran has no record: it is made controllable, and
  // onExit is not raised.
  const auto user =
      std::find_if(users.begin(), users.end(), [&](const User& one) { return one.traverser == &traverser; });
  const bool hadEntered = user != users.end();
  const bool controllable = !hadEntered || user->wasControllable;
  if (hadEntered) users.erase(user);
  if (!traverser.character) return;

  CharacterLocomotion& locomotion = traverser.Locomotion();
  locomotion.characterController->detectCollisions = true;
  locomotion.isBusy = false;
  locomotion.useGravity = true;
  locomotion.SetIsControllable(controllable);
  if (hadEntered) onExit.Raise(traverser.gameObject());
}

void TraversableComponent::OnDisable() {
  if (Run::IsQuitting()) return;
  // A copy, because Leave can lead back to OnDeactivate, which erases from users.
  const std::vector<User> leaving = users;
  for (auto user = leaving.rbegin(); user != leaving.rend(); ++user) {
    if (user->traverser) user->traverser->Leave();
  }
}

QUORVEL_REGISTER(TraversableComponent);

}  // namespace quorvel
