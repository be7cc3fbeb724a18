#pragma once

#include "core/services/singleton.h"
#include "engine/scene/event.h"

namespace quorvel {

/// The bus of named events. "My Event", " my event " and "MY-EVENT" all name "my-event".
class EventDispatchManager final : public Singleton<EventDispatchManager> {
public:
  void Dispatch(std::string_view name, Handle<GameObject> invoker) { RequireInit(name).Raise(invoker); }

  /// The listener is given the invoker, and goes with its owner.
  template <class Owner, class Call>
  ListenerId Subscribe(std::string_view name, Owner& owner, Call call) {
    return RequireInit(name).Listen(owner, std::move(call));
  }

  /// Every name that has been used, in the order of first use.
  const std::vector<std::string>& GetSubscribedKeys() const { return names_; }

private:
  using Dispatcher = Event<Handle<GameObject>>;
  Dispatcher& RequireInit(std::string_view name);

  std::map<std::string, Dispatcher> events_;
  std::vector<std::string> names_;
};

}  // namespace quorvel
