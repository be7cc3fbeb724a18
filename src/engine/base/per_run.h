#pragma once

#include <memory>

namespace quorvel {

/// Puts every `PerRun` back to its initial value.
void ResetPerRunState();

class PerRunBase {
protected:
  explicit PerRunBase(void (*reset)(PerRunBase&)) : reset_(reset), next_(first_) { first_ = this; }

private:
  friend void ResetPerRunState();
  static inline PerRunBase* first_ = nullptr;
  void (*reset_)(PerRunBase&);
  PerRunBase* next_;
};

/// A static that belongs to one run of the engine: it is made anew, as `T{}`, when a run starts and when it ends.
/// That lets tests share a process. Declare it at namespace or class scope.
template <class T>
class PerRun : PerRunBase {
public:
  PerRun() : PerRunBase(&Reset) {}
  PerRun(const PerRun&) = delete;
  PerRun& operator=(const PerRun&) = delete;

  T& operator*() { return value_; }
  T* operator->() { return &value_; }

private:
  static void Reset(PerRunBase& self) {
    T* value = &static_cast<PerRun&>(self).value_;
    std::destroy_at(value);
    std::construct_at(value);
  }

  T value_{};
};

}  // namespace quorvel
