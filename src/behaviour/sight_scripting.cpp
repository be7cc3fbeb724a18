/*
 * Connects sight to the scripting system: an action that starts or stops tracking, a condition
 * that asks once, and igniters that fire on a change. They share the trackers in the observer's
 * `PerceptronSight`. The action only makes or removes a tracker, which spares later conditions
 * their own ray, while the igniters also listen to its event and so keep `StopTracking` from
 * removing it. Both igniters sign up in `Start` and pass what they hear to `FireIfWanted`.
 */
#include "behaviour/perception.h"
#include "core/actions/action.h"
#include "core/conditions/condition.h"
#include "core/triggers/igniter.h"
#include "core/variables/properties.h"
#include "core/variables/targets.h"
#include "core/variables/variables_manager.h"

namespace quorvel {
namespace {

// The component may sit on a child, such as a model below the character's root. An empty object
// gives an empty handle, which the callers test for.
Handle<Perception> PerceptionOnOrBelow(Handle<GameObject> object) {
  return object ? object->GetComponentInChildren<Perception>() : nullptr;
}

}  // namespace

/// A tracked target is looked for once in each physics step, however often it is asked about.
class ActionSightTracking final : public IAction {
public:
  enum class Operation { StartTracking, StopTracking };

  TargetGameObject observer{GameObjectTarget::Invoker};
  Operation operation = Operation::StartTracking;
  TargetGameObject target{GameObjectTarget::Player};

  static void Describe(TypeBuilder<ActionSightTracking>& type) {
    type.Field("observer", &ActionSightTracking::observer);
    type.Field("operation", &ActionSightTracking::operation);
    type.Field("target", &ActionSightTracking::target);
  }

  bool InstantExecute(const ActionContext& context) override {
    const Handle<Perception> perception = PerceptionOnOrBelow(observer.GetGameObject(context.target));
    const Handle<GameObject> tracked = target.GetGameObject(context.target);
    if (!perception || !tracked) return false;
    if (operation == Operation::StartTracking) {
      perception->sight.StartListenPerceptron(*tracked);
    } else {
      // Has no effect while an igniter still listens to the target.
      perception->sight.StopTracking(*tracked);
    }
    return true;
  }
};
QUORVEL_REGISTER(ActionSightTracking);

/// False either way without an observer that has a `Perception`, or without a target.
class ConditionCanSee final : public ICondition {
public:
  enum class Condition { CanSee, CanNotSee };

  TargetGameObject observer{GameObjectTarget::Invoker};
  Condition condition = Condition::CanSee;
  TargetGameObject target{GameObjectTarget::Player};

  static void Describe(TypeBuilder<ConditionCanSee>& type) {
    type.Field("observer", &ConditionCanSee::observer);
    type.Field("condition", &ConditionCanSee::condition);
    type.Field("target", &ConditionCanSee::target);
  }

  bool Check(Handle<GameObject> invoker) override {
    const Handle<Perception> perception = PerceptionOnOrBelow(observer.GetGameObject(invoker));
    const Handle<GameObject> sought = target.GetGameObject(invoker);
    // Comparing the two booleans serves both settings: with `CanNotSee` the right side is false,
    // so an unseen target gives false == false and the check passes. The handles are tested first,
    // so that a missing one is not taken for an unseen target.
    return perception && sought && perception->sight.CanSee(sought) == (condition == Condition::CanSee);
  }
};
QUORVEL_REGISTER(ConditionCanSee);

/// Fires, with the observer as the invoker, when something comes into or goes out of its sight.
class SightIgniter : public Igniter {
public:
  enum class Operation { OnSight, OnLoseSight };

  TargetGameObject observer{GameObjectTarget::Invoker};
  Operation when = Operation::OnSight;

  static void Describe(TypeBuilder<SightIgniter>& type) {
    type.Field("observer", &SightIgniter::observer);
    type.Field("when", &SightIgniter::when);
  }

protected:
  SightIgniter() = default;

  void FireIfWanted(bool inSight, Handle<GameObject> seer) {
    // The same comparison picks the direction: with `OnLoseSight` the right side is false, so only
    // a change to out of sight fires. Without an observer there is no invoker to pass on, and
    // nothing fires.
    if (seer && inSight == (when == Operation::OnSight)) ExecuteTrigger(seer);
  }
};
QUORVEL_REGISTER(SightIgniter);

// Watches a single target, which is looked up once in `Start`; a later change of what `target`
// refers to is not followed.
class IgniterLineOfSight final : public SightIgniter {
public:
  TargetGameObject target;

  static void Describe(TypeBuilder<IgniterLineOfSight>& type) { type.Field("target", &IgniterLineOfSight::target); }

  void Start() override {
    const Handle<Perception> perception = observer.GetComponent<Perception>(gameObject());
    const Handle<GameObject> watched = target.GetGameObject(gameObject());
    if (!perception || !watched) return;
    // Joins a tracker that is there already, or makes one that starts as not seeing. With a new
    // one, a target in plain view therefore counts as coming into sight at the next refresh, while
    // `OnLoseSight` has to wait until it has been seen once.
    perception->sight.StartListenPerceptron(*watched).eventSense.Listen(
        *this,
        [this](bool inSight, Handle<GameObject>) { FireIfWanted(inSight, observer.GetGameObject(gameObject())); });
  }
};
QUORVEL_REGISTER(IgniterLineOfSight);

/// Watches the members of a list, as it grows and shrinks.
class IgniterGroupInSight final : public SightIgniter {
public:
  HelperListVariable listVariables;
  VariableProperty storeObserved;  ///< Gets whichever member changed last, either way.

  static void Describe(TypeBuilder<IgniterGroupInSight>& type) {
    type.Field("listVariables", &IgniterGroupInSight::listVariables);
    type.Field("storeObserved", &IgniterGroupInSight::storeObserved);
  }

  void Start() override {
    cacheObserver = observer.GetComponent<Perception>(gameObject());
    const Handle<ListVariables> list = listVariables.GetListVariables(gameObject());
    if (!cacheObserver || !list) return;
    VariablesManager::Events().List(list->gameObject()).onListAny.Listen(*this, &IgniterGroupInSight::OnListChange);
    // The members already in the list are passed off as newly added, with an empty previous value,
    // so that they take the same path as later ones.
    for (const Variable& member : list->Elements()) OnListChange(0, {}, member.Get());
  }

private:
  void OnListChange(int, const AnyValue& previous, const AnyValue& next) {
    // The list may outlive the observer, and its events still arrive here.
    if (!cacheObserver) return;
    PerceptronSight& sight = cacheObserver->sight;
    // A replaced element has both values, an added or removed one just one of them. Leaving must
    // come before joining: if an element is set to the object it already held, the other order
    // would take off the callback that was just added.
    if (const Handle<GameObject> left = previous.AsObject()) sight.StopListenPerceptron(*left, *this);
    if (const Handle<GameObject> joined = next.AsObject()) {
      sight.StartListenPerceptron(*joined).eventSense.Listen(*this, &IgniterGroupInSight::OnSense);
    }
  }

  void OnSense(bool inSight, Handle<GameObject> member) {
    // Stored before the trigger fires, so that what it runs can read the member. The variable is
    // also set for a change that `when` then filters out, and gets an empty handle when the member
    // was destroyed.
    storeObserved.Set(member, gameObject());
    FireIfWanted(inSight, cacheObserver->gameObject());
  }

  // Found once in `Start`, and empty again when the observer is destroyed.
  Handle<Perception> cacheObserver;
};
QUORVEL_REGISTER(IgniterGroupInSight);

}  // namespace quorvel
