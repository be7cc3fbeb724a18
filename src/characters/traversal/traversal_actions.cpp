#include "characters/character/target_character.h"
#include "characters/traversal/climbable.h"
#include "characters/traversal/obstacle.h"
#include "core/actions/action.h"

namespace quorvel {
namespace {

/// Empty when the character or the traversable is missing.
template <class Traversable>
RoutineHandle Enter(const TargetCharacter& who, const TargetGameObject& where, Handle<GameObject> invoker) {
  const Handle<Character> character = who.GetCharacter(invoker);
  if (!character || !character->gameObject().ActiveInHierarchy()) return {};
  const Handle<TraversalCharacter> traverser = character->gameObject().GetOrAddComponent<TraversalCharacter>();
  const Handle<Traversable> traversable = where.GetComponent<Traversable>(invoker);
  return traversable ? traverser->ChangeTo(traversable) : RoutineHandle();
}

/// Puts a character on a climbable, without waiting for it to get there.
class ActionClimb final : public InstantAction {
public:
  TargetCharacter character{CharacterTarget::Player};
  TargetGameObject climbable;

  static void Describe(TypeBuilder<ActionClimb>& type) {
    type.Field("character", &ActionClimb::character).Field("climbable", &ActionClimb::climbable);
  }

  void Perform(Handle<GameObject> invoker) override { Enter<Climbable>(character, climbable, invoker); }
};

/// Takes a character over an obstacle, and waits for the run and for the entry of whatever it hands over to.
class ActionObstacle final : public IAction {
public:
  TargetCharacter character{CharacterTarget::Player};
  TargetGameObject obstacle;

  static void Describe(TypeBuilder<ActionObstacle>& type) {
    type.Field("character", &ActionObstacle::character).Field("obstacle", &ActionObstacle::obstacle);
  }

  Routine Execute(ActionContext context) override {
    const RoutineHandle run = Enter<Obstacle>(character, obstacle, context.target);
    if (run.IsRunning()) co_yield run;
    co_yield 0;
  }
};

}  // namespace

QUORVEL_REGISTER(ActionClimb);
QUORVEL_REGISTER(ActionObstacle);

}  // namespace quorvel
