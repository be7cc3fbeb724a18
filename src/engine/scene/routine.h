#pragma once

#include <coroutine>
#include <cstddef>
#include <limits>
#include <new>
#include <optional>

#include "engine/scene/object.h"

namespace quorvel {

/// A condition that a routine waits for. It is tested once a frame, from the next frame on.
class Wait {
public:
  constexpr Wait() = default;

  template <class Test>
  explicit Wait(const Test& test)
      : isOver_([](const void* self) -> bool { return (*static_cast<const Test*>(self))(); }) {
    // Besides saving an allocation, this keeps clear of g++ 12, which destroys a co_yield's lambda twice.
    static_assert(std::is_trivially_destructible_v<Test> && sizeof(Test) <= sizeof(test_),
                  "capture less, or by reference: a routine's locals live for as long as it waits");
    new (test_) Test(test);
  }

  bool IsOver() const { return !isOver_ || isOver_(test_); }

  /// Leaves the test untried while game time is below `gameTime`, the earliest at which the clock alone lets it pass,
  /// so that a frame passes over the routine without reading it. Whoever changes anything else that the test reads
  /// calls `WakeSleepers`.
  Wait& NotBefore(double gameTime) {
    notBefore_ = gameTime;
    return *this;
  }
  double NotBefore() const { return notBefore_; }

private:
  bool (*isOver_)(const void*) = nullptr;
  alignas(8) std::byte test_[48] = {};
  double notBefore_ = -std::numeric_limits<double>::infinity();
};

/// Has every routine that waits with `NotBefore` tested at the next step, and at the rest of the step under way.
void WakeSleepers();

/// `co_yield Until([&] { return door->isOpen; });`
template <class Test>
Wait Until(const Test& test) {
  return Wait(test);
}
Wait Seconds(float gameSeconds);
Wait RealSeconds(float seconds);

struct NextFrame {};
constexpr NextFrame kNextFrame;

/// Refers to a started routine or a delayed call; empty by default. Another routine can `co_yield` it to await its end.
class RoutineHandle {
public:
  RoutineHandle() = default;
  /// False when nothing was started.
  explicit operator bool() const { return id_ != 0; }
  bool IsRunning() const;
  /// Ends it where it waits, destroying its locals. Harmless once it has ended.
  void Stop() const;

private:
  friend class Scheduler;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t id_ = 0;
};

/// A function that runs over several frames; see `Component::StartRoutine`. It can `co_yield`
///
///   - `kNextFrame`, or an integer, which waits as long and is remembered as its result;
///   - `Seconds(s)`, `RealSeconds(s)`, `Until(test)` or a `RoutineHandle`;
///   - another `Routine`, which runs at once as a part of this one.
///
/// A member routine of an object keeps that object's memory, though not its life. Take parameters by value, and do not
/// make a capturing lambda a routine. An error that it raises is logged and ends it, but not a routine that awaits it.
class [[nodiscard]] Routine {
public:
  class promise_type {
  public:
    promise_type() = default;

    // Any other form of this constructor is silently passed over by g++ 12.
    template <class Self, class... Args>
    promise_type([[maybe_unused]] Self& self, Args&...) {
      if constexpr (std::is_convertible_v<std::add_pointer_t<Self>, const Object*>) owner_ = Pin(self);
    }

    // Frames are kept for reuse once they end, so that starting a routine in a steady game allocates nothing.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Routine get_return_object() { return Routine(*this); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always yield_value(NextFrame) { return Yield({}, std::nullopt); }
    std::suspend_always yield_value(int result) { return Yield({}, result); }
    std::suspend_always yield_value(double) = delete;  // Write Seconds(s).
    std::suspend_always yield_value(const Wait& wait) { return Yield(wait, 0); }
    std::suspend_always yield_value(RoutineHandle other) {
      return Yield(Until([other] { return !other.IsRunning(); }), 0);
    }
    std::suspend_always yield_value(const Routine& inner) {
      inner_ = inner.promise_;
      return Yield({}, 0);
    }

  private:
    friend class Routine;
    friend class Scheduler;

    std::suspend_always Yield(const Wait& wait, std::optional<int> result) {
      wait_ = wait;
      result_ = result;
      return {};
    }
    auto Frame() { return std::coroutine_handle<promise_type>::from_promise(*this); }

    Pin owner_;
    Wait wait_;
    std::optional<int> result_;
    promise_type* inner_ = nullptr;
    promise_type* outer_ = nullptr;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : promise_(std::exchange(other.promise_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(promise_, other.promise_);
    return *this;
  }
  ~Routine();

  explicit operator bool() const { return promise_ != nullptr; }

  /// What it last yielded: the integer, 0 for a wait or a routine, and nothing for `kNextFrame`, for no yield at all
  /// and after an error.
  std::optional<int> Result() const { return promise_ ? promise_->result_ : std::nullopt; }

private:
  friend class Scheduler;
  explicit Routine(promise_type& promise) : promise_(&promise) {}
  promise_type* promise_ = nullptr;
};

}  // namespace quorvel
