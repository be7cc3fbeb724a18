#pragma once

#include <map>
#include <unordered_map>

#include "core/variables/any_value.h"
#include "engine/scene/event.h"

namespace quorvel {

/// Carries the variable's name.
using VarEvent = Event<std::string_view>;
/// Carries the element's index, its previous value and its new one.
using ListEvent = Event<int, const AnyValue&, const AnyValue&>;

/// The change events of all variables: `VariablesManager::Events().Global("keys").Listen(*this, &Door::Refresh)`.
/// They outlive resets and loads, and can be listened to before the variable exists.
class VariablesEvents {
public:
  struct ListEvents {
    ListEvent onListAdd;
    ListEvent onListRmv;
    ListEvent onListAny;  ///< After either of the two.
  };

  /// Good for the whole run.
  VarEvent& Global(std::string_view name);
  /// Hears the writes that name this object and this path, whichever store they end in.
  VarEvent& Local(GameObject& object, std::string_view name);
  /// Of the list store on that object.
  ListEvents& List(GameObject& object) { return Of(object).list; }

  void OnChangeGlobal(std::string_view name) const;
  void OnChangeLocal(const GameObject& object, std::string_view name) const;
  void OnListAdd(const GameObject& object, int index, const AnyValue& added) const;
  void OnListRemove(const GameObject& object, int index, const AnyValue& removed) const;

private:
  using EventsByName = std::map<std::string, VarEvent, std::less<>>;

  struct ObjectEvents {
    Handle<GameObject> object;
    EventsByName locals;
    ListEvents list;
  };

  ObjectEvents& Of(GameObject& object);
  const ObjectEvents* Find(const GameObject& object) const;

  EventsByName globals_;
  std::unordered_map<int, ObjectEvents> objects_;  // By instance id.
  size_t sweepAt_ = 64;
};

}  // namespace quorvel
