#pragma once

#include "engine/scene/transform.h"

namespace quorvel {

/// Marks a well-known object. The hook that woke last is the one that counts.
template <class T>
class IHook : public Component {
public:
  static Handle<T> Instance() { return *instance_; }

  /// The hook's object; empty without a hook.
  static Handle<GameObject> GetGameObject() { return *instance_ ? &(*instance_)->gameObject() : nullptr; }

  /// A component of the hook's object; empty without a hook.
  template <class C>
  static Handle<C> Get() {
    return *instance_ ? (*instance_)->template GetComponent<C>() : nullptr;
  }

  void Awake() override { *instance_ = static_cast<T*>(this); }

private:
  static inline PerRun<Handle<T>> instance_;
};

class HookPlayer final : public IHook<HookPlayer> {};
class HookCamera final : public IHook<HookCamera> {};

}  // namespace quorvel
