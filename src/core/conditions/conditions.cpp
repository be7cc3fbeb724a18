/*
 * Picks one of several branches and runs it. Interact announces itself, then FirstPassing asks the
 * clauses in order and stops at the first that passes; its actions run, or the default actions
 * where none passes. InteractCoroutine makes the same choice, but hosts the action list as a
 * routine and waits for it.
 */
#include "core/conditions/conditions.h"

#include "core/services/coroutines_manager.h"
#include "engine/base/depth_guard.h"

namespace quorvel {

void Clause::Describe(TypeBuilder<Clause>& type) {
  type.Field("description", &Clause::description);
  type.Field("conditionsList", &Clause::conditionsList);
  type.Field("actions", &Clause::actions);
  type.Field("onCheckConditions", &Clause::onCheckConditions);
  type.Field("onExecuteActions", &Clause::onExecuteActions);
}
QUORVEL_REGISTER(Clause);

bool Clause::CheckConditions(Handle<GameObject> target, const Parameters& parameters) {
  onCheckConditions.Raise();
  return !conditionsList || conditionsList->Check(target, parameters);
}

void Clause::ExecuteActions(Handle<GameObject> target, const Parameters& parameters) {
  // A clause without actions ends here without raising onExecuteActions.
  if (!actions) return;
  onExecuteActions.Raise();
  actions->Execute(target, parameters);
}

void Conditions::Describe(TypeBuilder<Conditions>& type) {
  type.Field("clauses", &Conditions::clauses);
  type.Field("defaultActions", &Conditions::defaultActions);
  type.Field("onInteract", &Conditions::onInteract);
  type.Operation("Interact", &Conditions::InteractWithoutTarget);
}
QUORVEL_REGISTER(Conditions);

Clause* Conditions::FirstPassing(Handle<GameObject> target, const Parameters& parameters) {
  // The size is read again in every round, since a check or a listener may change the array. Empty
  // slots are skipped, and clauses after the passing one are not asked.
  for (size_t i = 0; i < clauses.size(); ++i) {
    if (Clause* clause = clauses[i].Get(); clause && clause->CheckConditions(target, parameters)) return clause;
  }
  return nullptr;
}

void Conditions::Interact(Handle<GameObject> target, const Parameters& parameters) {
  const DepthGuard guard("conditions");
  if (!guard) return;
  onInteract.Raise();
  if (Clause* clause = FirstPassing(target, parameters)) {
    clause->ExecuteActions(target, parameters);
  } else if (defaultActions) {
    defaultActions->Execute(target);
  }
}

Routine Conditions::InteractCoroutine(Handle<GameObject> target) {
  const Clause* clause = FirstPassing(target, {});
  // A passing clause without actions leaves the branch empty and ends the routine; it does not
  // fall back to defaultActions.
  const Handle<Actions> branch = clause ? clause->actions : defaultActions;
  if (!branch || !branch->actionsList) co_return;
  const RoutineHandle run = CoroutinesManager::Host(branch->actionsList->ExecuteCoroutine(target));
  if (run.IsRunning()) co_yield run;
}

}  // namespace quorvel
