/*
 * Actions that set off or stop other work: action lists, conditions, triggers, scene events and
 * named events. Those that name a list share OtherListAction, which finds it either from a direct
 * reference or from the object held in a variable. Some can wait for what they start;
 * ActionActions tracks its own runs for this, and ActionConditions yields the other routine. A
 * target that cannot be found is passed over.
 */
#include "core/services/event_dispatch_manager.h"
#include "core/triggers/trigger.h"
#include "core/variables/properties.h"

namespace quorvel {

/// The base of the actions that name another list, directly or as the object that a variable holds.
class OtherListAction : public StoppableAction {
public:
  enum class Source { Actions, Variable };

  Source source = Source::Actions;
  Handle<Actions> actions;
  VariableProperty variable{VarType::LocalVariable};

  // The derived actions describe just their own fields; these three belong to this base, which is
  // registered as a type of its own.
  static void Describe(TypeBuilder<OtherListAction>& type) {
    type.Field("source", &OtherListAction::source);
    type.Field("actions", &OtherListAction::actions);
    type.Field("variable", &OtherListAction::variable);
  }

protected:
  OtherListAction() = default;

  // Empty when there is no Actions to be found: no direct reference, a variable that holds no
  // object, or an object without the component. With inChildren the search in the variable's
  // object also covers its descendants. The flag has no bearing on a direct reference.
  Handle<IActionsList> OtherList(Handle<GameObject> invoker, bool inChildren) const {
    Handle<Actions> chosen = actions;
    if (source == Source::Variable) {
      const Handle<GameObject> held = variable.Get(invoker).AsObject();
      chosen = !held ? nullptr : inChildren ? held->GetComponentInChildren<Actions>() : held->GetComponent<Actions>();
    }
    return chosen ? chosen->actionsList : nullptr;
  }
};
QUORVEL_REGISTER(OtherListAction);

/// Runs another list itself, past the events and the rules of its `Actions`.
class ActionActions final : public OtherListAction {
public:
  bool waitToFinish = false;

  static void Describe(TypeBuilder<ActionActions>& type) { type.Field("waitToFinish", &ActionActions::waitToFinish); }

  Routine Execute(ActionContext context) override {
    // A stop request left from an earlier run would otherwise end the wait below at once.
    forceStop = false;
    if (const Handle<IActionsList> list = OtherList(context.target, false)) {
      // Leaves before anything is started or counted, and without reaching the final yield.
      if (IsRunaway()) co_return;
      // Not a member: this action may be waiting in several runs at once.
      const auto actionsComplete = std::make_shared<bool>(false);
      // Counted before the call, because the list may finish inside Execute and run the callback,
      // which takes the count down again.
      ++runsUnderWay;
      // The callback can outlive this routine and even this action. It therefore shares ownership
      // of the flag and holds a handle to the action, not a bare pointer.
      list->Execute(context.target, [actionsComplete, self = Handle(this)] {
        *actionsComplete = true;
        // The action may have been destroyed while the other list ran, so the handle is tested
        // before the count is touched.
        if (self) --self->runsUnderWay;
      });
      // A list that finished within Execute has already set the flag, and then there is nothing to
      // wait for.
      if (waitToFinish && !*actionsComplete) {
        co_yield Until([&] { return *actionsComplete || forceStop; });
        // A stop of this action is passed on to the list it waits for. The list is tested again,
        // since it may have been destroyed during the wait.
        if (forceStop && list) list->Stop();
      }
    }
    co_yield 0;
  }

private:
  static constexpr int kMaxRuns = 10'000;

  /// Lists that start each other from one frame to the next multiply without nesting. Once that is noticed, this action
  /// starts nothing more, and ends its own list.
  bool IsRunaway() {
    // With 9,999 runs under way one more may start; at 10,000 the next is refused. The exchange
    // sets the flag and lets the error be logged just once. The flag is not cleared when the count
    // falls, so the action stays refused from then on.
    if (runsUnderWay >= kMaxRuns && !std::exchange(isRunaway, true)) {
      LogError(*this, "action lists start each other without end: {} runs are under way", kMaxRuns);
    }
    return isRunaway;
  }

  int runsUnderWay = 0;
  bool isRunaway = false;
};
QUORVEL_REGISTER(ActionActions);

class ActionCancelActions final : public OtherListAction {
public:
  bool stopImmidiately = false;  ///< Also ends the action under way, instead of letting it finish.

  static void Describe(TypeBuilder<ActionCancelActions>& type) {
    type.Field("stopImmidiately", &ActionCancelActions::stopImmidiately);
  }

  bool InstantExecute(const ActionContext& context) override {
    // Looks in children too, unlike ActionActions, so the variable may hold a parent of the object
    // that has the Actions.
    if (const auto list = OtherList(context.target, true)) stopImmidiately ? list->Stop() : list->Cancel();
    return true;
  }
};
QUORVEL_REGISTER(ActionCancelActions);

class ActionConditions final : public IAction {
public:
  enum class Source { Conditions, Variable };

  Source source = Source::Conditions;
  Handle<Conditions> conditions;
  VariableProperty variable{VarType::LocalVariable};
  bool waitToFinish = true;

  static void Describe(TypeBuilder<ActionConditions>& type) {
    type.Field("source", &ActionConditions::source);
    type.Field("conditions", &ActionConditions::conditions);
    type.Field("variable", &ActionConditions::variable);
    type.Field("waitToFinish", &ActionConditions::waitToFinish);
  }

  bool InstantExecute(const ActionContext& context) override {
    // When waiting is wanted nothing is started here, or the conditions would run twice: the work
    // is left to Execute, which can yield.
    if (waitToFinish) return false;
    if (const Handle<Conditions> chosen = Chosen(context.target)) chosen->Interact(context.target);
    return true;
  }

  Routine Execute(ActionContext context) override {
    // Yields the routine of the conditions themselves, so this action goes on only after they are
    // through.
    if (const Handle<Conditions> chosen = Chosen(context.target)) co_yield chosen->InteractCoroutine(context.target);
    co_yield 0;
  }

private:
  Handle<Conditions> Chosen(Handle<GameObject> invoker) const {
    if (source == Source::Conditions) return conditions;
    const Handle<GameObject> held = variable.Get(invoker).AsObject();
    return held ? held->GetComponent<Conditions>() : nullptr;
  }
};
QUORVEL_REGISTER(ActionConditions);

class ActionTrigger final : public InstantAction {
public:
  Handle<Trigger> trigger;

  static void Describe(TypeBuilder<ActionTrigger>& type) { type.Field("trigger", &ActionTrigger::trigger); }

  void Perform(Handle<GameObject> invoker) override {
    if (trigger) trigger->Execute(invoker);
  }
};
QUORVEL_REGISTER(ActionTrigger);

class ActionMethods final : public InstantAction {
public:
  SceneEvent<> events;

  static void Describe(TypeBuilder<ActionMethods>& type) { type.Field("events", &ActionMethods::events); }

  void Perform(Handle<GameObject>) override { events.Raise(); }
};
QUORVEL_REGISTER(ActionMethods);

class ActionDispatchEvent final : public InstantAction {
public:
  std::string eventName = "my-event";

  static void Describe(TypeBuilder<ActionDispatchEvent>& type) {
    type.Field("eventName", &ActionDispatchEvent::eventName);
  }

  void Perform(Handle<GameObject> invoker) override {
    // The manager may be absent, and then the event is dropped.
    if (const auto bus = EventDispatchManager::Instance()) bus->Dispatch(eventName, invoker);
  }
};
QUORVEL_REGISTER(ActionDispatchEvent);

}  // namespace quorvel
