/*
 * Keeps the listeners of an event and calls them in the order they were added. Listeners may add
 * or remove others, or raise the event again, while it is being dispatched. Removal therefore only
 * marks an entry by emptying its id, and `Sweep` erases marked entries once no dispatch is
 * running.
 */
#include "engine/scene/event.h"

#include <algorithm>
#include <vector>

#include "engine/base/depth_guard.h"

namespace quorvel {

struct EventBase::Listeners {
  std::vector<std::unique_ptr<Listener>> all;
  int lastId = 0;
  int dispatching = 0;

  static bool IsGone(const Listener& listener) {
    // A listener added without an owner goes only by removal, never because its empty owner handle
    // looks dead.
    return listener.id == ListenerId() || (listener.owned && !listener.owner);
  }

  void Sweep() {
    if (dispatching == 0) std::erase_if(all, [](const auto& listener) { return IsGone(*listener); });
  }

  void Remove(FunctionRef<bool(const Listener&)> matches) {
    for (const auto& listener : all) {
      if (matches(*listener)) listener->id = {};
    }
    Sweep();
  }
};

ListenerId EventBase::Add(const Object* owner, Listener* listener) {
  if (!listeners_) listeners_ = std::make_shared<Listeners>();
  // Sweeping only when the vector is full reclaims the listeners of dead owners before it grows,
  // without a scan at every call.
  if (listeners_->all.size() == listeners_->all.capacity()) listeners_->Sweep();
  listeners_->all.emplace_back(listener);
  listener->owner = ObjectHandle(owner);
  listener->owned = owner != nullptr;
  return listener->id = ListenerId(++listeners_->lastId);
}

void EventBase::Forget(const Object& owner) {
  if (listeners_) listeners_->Remove([&](const Listener& listener) { return listener.owner == &owner; });
}

void EventBase::Forget(ListenerId id) {
  if (listeners_) listeners_->Remove([&](const Listener& listener) { return listener.id == id; });
}

void EventBase::ForgetAll() {
  if (listeners_) listeners_->Remove([](const Listener&) { return true; });
}

bool EventBase::HasListeners() const {
  const auto isThere = [](const auto& listener) { return !Listeners::IsGone(*listener); };
  return listeners_ && std::any_of(listeners_->all.begin(), listeners_->all.end(), isThere);
}

void EventBase::Dispatch(FunctionRef<void(Listener&)> call) const {
  if (listeners_->all.empty()) return;
  const DepthGuard guard("events");
  if (!guard) return;

  // Keeps the list alive even if a listener destroys the event.
  const std::shared_ptr<Listeners> listeners = listeners_;
  ++listeners->dispatching;
  bool anyGone = false;
  // The count is taken once, so listeners added meanwhile wait for the next dispatch. Indexing
  // stays valid when the vector grows.
  for (size_t i = 0, count = listeners->all.size(); i < count; ++i) {
    Listener& listener = *listeners->all[i];
    try {
      if (!Listeners::IsGone(listener)) call(listener);
    } catch (const std::exception& error) {
      ReportEndedCall(listener.owner.GetObject(), error);
    }
    anyGone |= Listeners::IsGone(listener);
  }
  --listeners->dispatching;
  // In a nested dispatch the count falls from 2 to 1 and this does nothing; the outer loop still
  // needs its indexes.
  if (anyGone) listeners->Sweep();
}

}  // namespace quorvel
