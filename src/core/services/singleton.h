#pragma once

#include "engine/scene/scene.h"

namespace quorvel {

/// What all services share, whatever their type.
class SingletonBase : public Component {
public:
  /// Does nothing: calling it on `Instance()` makes sure that the service exists.
  void WakeUp() {}

protected:
  /// Only for a service that `Instance` has created, not for one placed in a scene.
  virtual void OnCreate() {}
  virtual bool ShouldNotDestroyOnLoad() const { return true; }

  /// Finds the service in the open scenes or creates it; `instance` is set before the creation hook runs.
  static void FindOrCreate(const TypeInfo& type, ObjectHandle& instance);
};

/// A service that exists once and is created on first use.
template <class T>
class Singleton : public SingletonBase {
public:
  /// Empty only once the service has gone while the application quits.
  static Handle<T> Instance() {
    if (!state_->instance && !state_->isExiting) FindOrCreate(TypeOf<T>(), state_->instance);
    return state_->instance;
  }

  /// The service if it has been asked for and still lives; never creates it.
  static Handle<T> Existing() { return state_->instance; }
  static bool IsExiting() { return state_->isExiting; }

  void OnApplicationQuit() override { state_->isExiting = true; }

private:
  struct State {
    Handle<T> instance;
    bool isExiting = false;
  };
  static inline PerRun<State> state_;
};

}  // namespace quorvel
