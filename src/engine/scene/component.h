#pragma once

#include <memory>

#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

namespace quorvel {

/// Behaviour and data on a scene object. A component costs nothing in a per-frame call that it does not override.
class Component : public Object {
public:
  static void Describe(TypeBuilder<Component>& type);
  std::string_view Name() const override { return owner_ ? owner_->Name() : "(destroyed)"; }

  /// Once, when its object is first active, enabled or not. All references of its scene or copy are in place.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, while enabled, before its first update.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only after `Awake`. Whatever is destroyed together with it can still be reached.
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}

  /// Raises `Error` once the component is destroyed, which only its own routines can see.
  GameObject& gameObject() const {
    if (!owner_) ThrowDestroyed();
    return *owner_;
  }
  Transform& transform() const { return gameObject().transform(); }

  template <class T>
  Handle<T> GetComponent() const {
    return gameObject().GetComponent<T>();
  }
  template <class T>
  Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return gameObject().GetComponentInChildren<T>(inactive);
  }
  template <class T>
  Handle<T> GetComponentInParent() const {
    return gameObject().GetComponentInParent<T>();
  }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return running_ || (enabled_ && owner_ && owner_->ActiveInHierarchy()); }
  bool IsAwake() const { return stage_ == Stage::Waking || stage_ == Stage::Awake; }

  /// Runs the routine's first step inside this call. It stops when this component's object is deactivated or the
  /// component is destroyed, but not when it is merely disabled.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Calls after `delay` seconds of game time, and then every `interval` when that is positive. Only destruction,
  /// the handle and `CancelDelayedCalls` stop it.
  RoutineHandle CallAfter(float delay, std::function<void()> call, float interval = 0);
  void CancelDelayedCalls();

  /// A text that tells it from every other component of its scene file, and is the same in every run.
  std::string Place() const;

  /// While one lives, `Place` counts the children of each parent once rather than at every call: for a pass over many
  /// components in which nothing is added, moved or renamed, such as that over a file that has just been read.
  class SteadyPlaces {
  public:
    SteadyPlaces();
    ~SteadyPlaces();
    SteadyPlaces(const SteadyPlaces&) = delete;
    SteadyPlaces& operator=(const SteadyPlaces&) = delete;

    struct Counts;

  private:
    std::unique_ptr<Counts> counts_;
    Counts* outer_;
  };

protected:
  Component() = default;

private:
  friend class Copier;
  friend class Scheduler;
  friend class World;

  enum class Stage : std::uint8_t { Asleep, Waking, Awake, Gone };
  [[noreturn]] void ThrowDestroyed() const;

  GameObject* owner_ = nullptr;
  int listIndex_[4] = {-1, -1, -1, -1};  // In the world's lists for start and the three updates.
  int taskCount_ = 0;
  Stage stage_ = Stage::Asleep;
  bool enabled_ = true;
  bool running_ = false;  // Between OnEnable and OnDisable.
  bool started_ = false;
};

}  // namespace quorvel
