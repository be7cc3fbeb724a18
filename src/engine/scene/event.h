#pragma once

#include <functional>
#include <memory>

#include "engine/base/function_ref.h"
#include "engine/scene/handle.h"

namespace quorvel {

/// Tells one listener of an event from its others; 0 is none.
enum class ListenerId {};

class EventBase {
public:
  EventBase() = default;
  /// Listeners stay with the event that they chose: a copy has none.
  EventBase(const EventBase&) {}
  EventBase& operator=(const EventBase&) { return *this; }
  EventBase(EventBase&&) = default;
  EventBase& operator=(EventBase&&) = default;

  /// Removes every listener of that owner. A listener goes by itself when its owner is destroyed.
  void Forget(const Object& owner);
  void Forget(ListenerId id);
  void ForgetAll();
  bool HasListeners() const;

protected:
  struct Listener {
    virtual ~Listener() = default;
    ObjectHandle owner;
    ListenerId id{};  // None once it is removed.
    bool owned = false;
  };

  ListenerId Add(const Object* owner, Listener* listener);
  void Dispatch(FunctionRef<void(Listener&)> call) const;
  bool WasListenedTo() const { return listeners_ != nullptr; }

private:
  struct Listeners;
  std::shared_ptr<Listeners> listeners_;  // Shared with a dispatch under way, which may destroy the event.
};

/// Calls its listeners in the order in which they came. A listener may add and remove listeners, itself too; one added
/// during a raise hears the next. An error in one listener is logged, and the others are still called.
template <class... Args>
class Event : public EventBase {
public:
  /// `call` is a member function of the owner or any callable; it takes the event's arguments, or none.
  template <class Owner, class Call>
  ListenerId Listen(Owner& owner, Call call) {
    if constexpr (!std::is_member_function_pointer_v<Call>) {
      return Add(&owner, new Calling<Call>(std::move(call)));
    } else if constexpr (std::is_invocable_v<Call, Owner&, Args&...>) {
      return Listen(owner, [&owner, call](Args&... args) { (owner.*call)(args...); });
    } else {
      return Listen(owner, [&owner, call] { (owner.*call)(); });
    }
  }

  /// Without an owner, for a callable that is good for as long as the event is.
  template <class Call>
  ListenerId Listen(Call call) {
    return Add(nullptr, new Calling<Call>(std::move(call)));
  }

  void Raise(Args... args) const {
    if (WasListenedTo()) Announce(std::forward<Args>(args)...);
  }

private:
  // Out of line, so that raising an event that nobody heard costs only the test.
  [[gnu::noinline]] void Announce(Args... args) const {
    Dispatch([&](Listener& listener) { static_cast<Typed&>(listener).Hear(args...); });
  }

  struct Typed : Listener {
    virtual void Hear(Args&... args) = 0;
  };

  template <class Call>
  struct Calling final : Typed {
    explicit Calling(Call call) : call(std::move(call)) {}
    void Hear([[maybe_unused]] Args&... args) override {
      if constexpr (std::is_invocable_v<Call&, Args&...>) {
        call(args...);
      } else {
        call();
      }
    }
    Call call;
  };
};

}  // namespace quorvel
