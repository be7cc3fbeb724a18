/*
 * Keeps the change events by name and by object, and raises them. Asking for an event to listen to
 * creates it through `Require` or `Of`, while raising merely looks it up, so changes that nobody
 * listens for add no entries.
 */
#include "core/variables/variables_events.h"

namespace quorvel {
namespace {

// Builds a `std::string` only for a new name. Map entries do not move, so the reference outlasts
// later additions.
template <class Events>
VarEvent& Require(Events& events, std::string_view name) {
  const auto found = events.find(name);
  return found != events.end() ? found->second : events[std::string(name)];
}

template <class Events>
void Raise(const Events& events, std::string_view name) {
  if (const auto found = events.find(name); found != events.end()) found->second.Raise(name);
}

}  // namespace

VarEvent& VariablesEvents::Global(std::string_view name) { return Require(globals_, name); }

VarEvent& VariablesEvents::Local(GameObject& object, std::string_view name) { return Require(Of(object).locals, name); }

void VariablesEvents::OnChangeGlobal(std::string_view name) const { Raise(globals_, name); }

void VariablesEvents::OnChangeLocal(const GameObject& object, std::string_view name) const {
  if (const ObjectEvents* events = Find(object)) Raise(events->locals, name);
}

void VariablesEvents::OnListAdd(const GameObject& object, int index, const AnyValue& added) const {
  const ObjectEvents* events = Find(object);
  if (!events) return;
  events->list.onListAdd.Raise(index, {}, added);
  events->list.onListAny.Raise(index, {}, added);
}

void VariablesEvents::OnListRemove(const GameObject& object, int index, const AnyValue& removed) const {
  const ObjectEvents* events = Find(object);
  if (!events) return;
  events->list.onListRmv.Raise(index, removed, {});
  events->list.onListAny.Raise(index, removed, {});
}

VariablesEvents::ObjectEvents& VariablesEvents::Of(GameObject& object) {
  if (objects_.size() >= sweepAt_) {
    std::erase_if(objects_, [](const auto& entry) { return !entry.second.object; });
    // If 10 of 64 entries are swept, 54 remain and the next sweep waits for 108. The doubling
    // keeps sweeps rare when most objects still exist.
    sweepAt_ = std::max(sweepAt_, 2 * objects_.size());
  }
  ObjectEvents& events = objects_[object.InstanceId()];
  // A new entry starts with an empty handle, and without this the next sweep would take its object
  // for gone.
  events.object = object;
  return events;
}

const VariablesEvents::ObjectEvents* VariablesEvents::Find(const GameObject& object) const {
  const auto found = objects_.find(object.InstanceId());
  return found != objects_.end() ? &found->second : nullptr;
}

}  // namespace quorvel
