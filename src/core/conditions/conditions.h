#pragma once

#include "core/actions/actions.h"
#include "core/conditions/condition.h"

namespace quorvel {

/// One branch of a `Conditions`.
class Clause final : public Component {
public:
  std::string description = "Clause";      ///< A label for authors.
  Handle<IConditionsList> conditionsList;  ///< Without one the clause passes.
  Handle<Actions> actions;
  SceneEvent<> onCheckConditions;
  SceneEvent<> onExecuteActions;

  static void Describe(TypeBuilder<Clause>& type);

  bool CheckConditions(Handle<GameObject> target, const Parameters& parameters);
  void ExecuteActions(Handle<GameObject> target, const Parameters& parameters);
};

/// If, else if, else: runs the first clause that passes, or the default actions.
class Conditions final : public Component {
public:
  std::vector<Handle<Clause>> clauses;
  Handle<Actions> defaultActions;  ///< These are not given the trigger's parameters.
  SceneEvent<> onInteract;

  static void Describe(TypeBuilder<Conditions>& type);

  void Interact(Handle<GameObject> target = {}, const Parameters& parameters = {});

  /// Runs the chosen branch's list to its end, past the events and the rules of its `Actions`.
  Routine InteractCoroutine(Handle<GameObject> target);

private:
  void InteractWithoutTarget() { Interact(); }
  Clause* FirstPassing(Handle<GameObject> target, const Parameters& parameters);
};

}  // namespace quorvel
