/*
 * Lets action lists add to, remove from, clear, step through, search and loop over list variables.
 * Each action first resolves its list for the invoker, and a missing list leaves it with nothing
 * to change. Adding, removing and clearing end in calls that change the list itself, while the
 * search only reads it and writes its find to another variable. The loop is the one action here
 * that spreads over several frames: it waits for the actions it starts and can be stopped between
 * them.
 */
#include "core/conditions/conditions.h"
#include "core/variables/properties.h"
#include "core/variables/targets.h"

namespace quorvel {
namespace {

/// Inserts an object at the locator's position.
class ActionListVariableAdd final : public InstantAction {
public:
  HelperGetListVariable listVariables;
  TargetGameObject item;

  static void Describe(TypeBuilder<ActionListVariableAdd>& type) {
    type.Field("listVariables", &ActionListVariableAdd::listVariables).Field("item", &ActionListVariableAdd::item);
  }

  void Perform(Handle<GameObject> invoker) override {
    // Tested first, so the item is not even looked up when there is no list to take it.
    if (!listVariables.GetListVariables(invoker)) return;
    // An item that resolves to no object is skipped, so this action does not insert empty
    // elements.
    if (const Handle<GameObject> object = item.GetGameObject(invoker)) listVariables.Set(object, invoker);
  }
};
QUORVEL_REGISTER(ActionListVariableAdd);

class ActionListVariableRemove final : public InstantAction {
public:
  HelperGetListVariable listVariables;

  static void Describe(TypeBuilder<ActionListVariableRemove>& type) {
    type.Field("listVariables", &ActionListVariableRemove::listVariables);
  }

  void Perform(Handle<GameObject> invoker) override {
    const Handle<ListVariables> list = listVariables.GetListVariables(invoker);
    // The count is tested before the position is resolved: on an empty list Random would draw from
    // the range 0 to 0, and Last would come out as -1.
    if (list && list->Count() > 0) list->Remove(listVariables.select, listVariables.index);
  }
};
QUORVEL_REGISTER(ActionListVariableRemove);

class ActionListVariableClear final : public InstantAction {
public:
  enum class ClearType { ClearAll, ClearEmpty };

  ClearType clear = ClearType::ClearAll;  ///< An element whose object was destroyed is empty.
  HelperListVariable listVariables;

  static void Describe(TypeBuilder<ActionListVariableClear>& type) {
    type.Field("clear", &ActionListVariableClear::clear)
        .Field("listVariables", &ActionListVariableClear::listVariables);
  }

  void Perform(Handle<GameObject> invoker) override {
    const Handle<ListVariables> list = listVariables.GetListVariables(invoker);
    // A missing list takes this way too, so the sweep below can rely on having one.
    if (!list || clear == ClearType::ClearAll) return VariablesManager::ListClear(list);
    // Runs from the end because a removal moves the later elements down by one. With an object at
    // 0 and empties at 1 and 2, it removes 2, then 1, and keeps 0; a forward run would step over
    // the second empty one.
    for (int index = list->Count() - 1; index >= 0; --index) {
      const Variable* element = list->Get(index);
      // Get gives null outside the list, which can happen if a listener to an earlier removal has
      // shortened it. Get also moves the list's iterator, so a sweep leaves it changed.
      if (element && !element->Get().HasValue()) list->Remove(index);
    }
  }
};
QUORVEL_REGISTER(ActionListVariableClear);

class ActionListVariableIterator final : public InstantAction {
public:
  enum class Operation { VariableToIterator, IteratorToVariable, IteratorToNext, IteratorToPrevious };

  Operation operation = Operation::VariableToIterator;
  HelperListVariable listVariables;
  VariableProperty variable;  ///< Where `IteratorToVariable` writes.
  NumberProperty pointer;     ///< What `VariableToIterator` reads.

  static void Describe(TypeBuilder<ActionListVariableIterator>& type) {
    type.Field("operation", &ActionListVariableIterator::operation)
        .Field("listVariables", &ActionListVariableIterator::listVariables)
        .Field("variable", &ActionListVariableIterator::variable)
        .Field("pointer", &ActionListVariableIterator::pointer);
  }

  void Perform(Handle<GameObject> invoker) override {
    const Handle<ListVariables> list = listVariables.GetListVariables(invoker);
    if (!list) return;
    switch (operation) {
      // SetInterator clamps to the list: a pointer of 12 on five elements becomes 4.
      case Operation::VariableToIterator: return list->SetInterator(pointer.GetInt(invoker));
      // Written as it stands, which may be past the end after removals.
      case Operation::IteratorToVariable: return variable.Set(list->iterator, invoker);
      // Stepping wraps around: on three elements, next from 2 is 0 and previous from 0 is 2.
      case Operation::IteratorToNext: return list->NextIterator();
      case Operation::IteratorToPrevious: return list->PrevIterator();
    }
  }
};
QUORVEL_REGISTER(ActionListVariableIterator);

/// Stores the list's nearest or farthest object; of equals, the first.
class ActionListVariableSelect final : public InstantAction {
public:
  enum class Select { Nearest, Farthest };

  HelperListVariable fromListVariables;
  Select select = Select::Nearest;
  TargetGameObject to{GameObjectTarget::Invoker};
  VariableProperty assignToVariable;

  static void Describe(TypeBuilder<ActionListVariableSelect>& type) {
    type.Field("fromListVariables", &ActionListVariableSelect::fromListVariables)
        .Field("select", &ActionListVariableSelect::select)
        .Field("to", &ActionListVariableSelect::to)
        .Field("assignToVariable", &ActionListVariableSelect::assignToVariable);
  }

  void Perform(Handle<GameObject> invoker) override {
    const Handle<ListVariables> list = fromListVariables.GetListVariables(invoker);
    // The origin is resolved only if there is something to measure. Without one the destination
    // keeps its old value.
    const Handle<Transform> origin = list && list->Count() > 0 ? to.GetTransform(invoker) : nullptr;
    if (!origin) return;

    Handle<GameObject> chosen;
    float lowestCost = kInfinity;
    // Elements leaves the list's iterator where it is, which Get would not.
    for (const Variable& element : list->Elements()) {
      const Handle<GameObject> object = element.Get().AsObject();
      if (!object) continue;
      const float distance = Distance(origin->Position(), object->transform().Position());
      // Negating the distance lets one search for the lowest cost serve both choices. For
      // Farthest, distances 2 and 7 cost -2 and -7, so the object at 7 wins.
      const float cost = select == Select::Nearest ? distance : -distance;
      if (cost >= lowestCost) continue;
      lowestCost = cost;
      chosen = object;
    }
    // Elements without an object were passed over, so there may be no choice at all; the variable
    // is then left alone.
    if (chosen) assignToVariable.Set(chosen, invoker);
  }
};
QUORVEL_REGISTER(ActionListVariableSelect);

/// Runs actions, one run after the other, or conditions, with each object of a list as the invoker.
/// Without the list it ends its own action list.
class ActionListVariableLoop final : public StoppableAction {
public:
  // The first two use the handles set on this action; the other two look for the component on the
  // object that the variable holds.
  enum class Source { Actions, Conditions, VariableWithActions, VariableWithConditions };

  HelperListVariable listVariables;
  Source source = Source::Actions;
  Handle<Actions> actions;
  Handle<Conditions> conditions;
  VariableProperty variable{VarType::LocalVariable};  ///< Holds the object that has the actions or the conditions.

  static void Describe(TypeBuilder<ActionListVariableLoop>& type) {
    type.Field("listVariables", &ActionListVariableLoop::listVariables)
        .Field("source", &ActionListVariableLoop::source)
        .Field("actions", &ActionListVariableLoop::actions)
        .Field("conditions", &ActionListVariableLoop::conditions)
        .Field("variable", &ActionListVariableLoop::variable);
  }

  // The context is taken by value because a coroutine keeps its own copy of such a parameter
  // across its yields, while a reference could outlive what it refers to.
  Routine Execute(ActionContext context) override {
    // The same action object runs again and again, and a stop left over from an earlier run would
    // end this one before its first element.
    forceStop = false;
    const Handle<ListVariables> list = listVariables.GetListVariables(context.target);
    if (!list) co_return;
    // Source has a single value, so at most one of body and branches is filled.
    const Handle<Actions> body = Choose(actions, Source::Actions, Source::VariableWithActions, context.target);
    const Handle<Conditions> branches =
        Choose(conditions, Source::Conditions, Source::VariableWithConditions, context.target);

    // With three elements at the start, indexes 0 to 2 need no extra frame; a fourth that an
    // action appends waits for one.
    const int countAtStart = list->Count();
    // The list and its count are checked anew on each pass, since both can change while the loop
    // is waiting.
    for (int index = 0; list && index < list->Count() && !forceStop; ++index) {
      // Read before any yield, while the index is known to be inside the list. The call also moves
      // the list's iterator to this element.
      const Handle<GameObject> object = list->Get(index)->Get().AsObject();
      // What the loop itself has added takes a frame each, so that one without end does not hold the game up.
      if (index >= countAtStart) co_yield kNextFrame;
      // A stop may have come during the frame just waited, and the object may have gone, so both
      // are tested after the yield.
      if (forceStop) break;
      if (!object) continue;
      if (branches) branches->Interact(object);
      if (!body || !body->actionsList) continue;

      // Shared with the callback, which may still be called after this routine has ended and must
      // then find the flag alive.
      const auto complete = std::make_shared<bool>(false);
      body->actionsList->Execute(object, [complete] { *complete = true; });
      while (body && !*complete && !forceStop) co_yield kNextFrame;
      // Reached unfinished when the loop was told to stop; the actions it started are then stopped
      // as well.
      if (body && !*complete) body->Stop();
    }
    co_yield 0;
  }

private:
  template <class T>
  Handle<T> Choose(Handle<T> fixed, Source whenFixed, Source whenVariable, Handle<GameObject> invoker) const {
    // The fixed handle is returned as it is, even if empty. Otherwise the result is null when the
    // source is of the other kind, when the variable holds no object, or when that object lacks
    // the component.
    if (source == whenFixed) return fixed;
    const Handle<GameObject> holder = source == whenVariable ? variable.Get(invoker).AsObject() : nullptr;
    return holder ? holder->GetComponent<T>() : nullptr;
  }
};
QUORVEL_REGISTER(ActionListVariableLoop);

}  // namespace
}  // namespace quorvel
