#pragma once

#include "engine/scene/component.h"

namespace quorvel {

/// The kernel's own operations on objects: making, placing, waking, updating and destroying them. Only `scene/` and
/// `content/` use it.
class World {
public:
  /// Throws `Error` when the type does not make a `T`.
  template <class T>
  static T& Make(const TypeInfo& type) {
    return *static_cast<T*>(Make(type, kindOf<T>));
  }
  /// A template with nothing but its transform.
  static GameObject& MakeObject(size_t componentCapacity = 2);
  /// Adds a component without waking it.
  static Component& Attach(GameObject& object, const TypeInfo& type);

  /// Moves an object under `parent` or, without one, to the top of `scene`. `RefreshActive` must follow.
  static void Place(GameObject& object, Transform* parent, Scene* scene);

  /// Brings objects in line with their parents and their own flags: first all flags, then the components' calls.
  static void RefreshActive(GameObject& object);
  static void RefreshActive(std::span<Transform* const> roots);
  /// Gives a component whichever of `Awake`, `OnEnable` and `OnDisable` is due.
  static void Refresh(Component& component);

  static void RunStarts();
  static void RunFixedUpdates();
  static void RunUpdates();
  static void RunLateUpdates();

  static void Doom(Object& object, float delay);
  static void DestroyDoomed();
  /// Only where no caller can be holding a reference to it.
  static void DestroyNow(Object& object);
  static bool IsDying(const GameObject& object) { return object.dying_; }

  static Scene& OpenScene(std::string name, bool makeActive);
  static void CloseScene(Scene& scene);

  /// Tells the components that the run ends, and destroys everything.
  static void Quit();

private:
  enum List { kStarts, kFixedUpdates, kUpdates, kLateUpdates, kListCount };
  struct Lists;

  static void* Make(const TypeInfo& type, Kind& kind);
  static void SetScene(GameObject& object, Scene* scene);
  static void Unlink(Transform& transform);
  static void SetActiveFlags(GameObject& object);
  static void RefreshComponents(size_t firstChanged);
  static void Enlist(Component& component);
  static void Delist(Component& component, List list);
  static void RunList(List list, void (*call)(Component&));

  static void DestroyObjects(std::span<Transform* const> roots);
  static void MarkDying(GameObject& object);
  static void Dismiss(Component& component);
  static void Free(Component& component);
};

}  // namespace quorvel
