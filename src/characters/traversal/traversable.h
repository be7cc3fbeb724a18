#pragma once

#include "characters/traversal/traversal_character.h"
#include "engine/scene/scene_event.h"

namespace quorvel {

/// A piece of scenery that takes over a character's movement, and gives it back when the character leaves or when it
/// is itself disabled or destroyed.
class TraversableComponent : public Component {
public:
  /// With the character's object, for sounds and hints.
  SceneEvent<Handle<GameObject>> onEnter;
  SceneEvent<Handle<GameObject>> onExit;

  static void Describe(TypeBuilder<TraversableComponent>& type);

  /// The entry; `from` is the climbable that the character has just left, if any. After each wait it has to check that
  /// the visit still lasts.
  virtual Routine OnActivate(Visit visit, Handle<Climbable> from) = 0;
  virtual void OnDeactivate(TraversalCharacter& traverser);
  virtual void OnUpdate(TraversalCharacter&) {}
  /// Where a character coming from `from` would enter, and how many seconds that would take.
  virtual Vector3 GetStartPoint(const TraversalCharacter& traverser, const Climbable* from) const = 0;
  virtual float GetReachDuration(const TraversalCharacter& traverser, const Climbable* from) const = 0;

  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

protected:
  static constexpr int kStateLayer = static_cast<int>(CharacterAnimation::Layer::Layer3);

  TraversableComponent() = default;

  /// Stops the character and makes it busy and deaf to input. Gravity is left to the caller.
  void TakeControl(TraversalCharacter& traverser, bool ignoreCollisions);

private:
  struct User {
    Handle<TraversalCharacter> traverser;
    bool wasControllable = true;
  };

  std::vector<User> users;
};

}  // namespace quorvel
