#pragma once

#include "engine/scene/transform.h"

namespace quorvel {

/// An open scene: a name and the objects at its top. `Scenes` opens and closes them.
class Scene {
public:
  explicit Scene(std::string name) : name(std::move(name)) {}

  /// Where new objects go: the scene last loaded in single mode, and before that the persistent one.
  static Scene& Active();
  /// Holds what survives scene loads.
  static Scene& Persistent();
  /// In the order in which they were opened, without the persistent one.
  static std::span<const std::unique_ptr<Scene>> Open();

  std::span<Transform* const> Roots() const { return roots_; }
  /// Lets `OnDestroy` tell the end of its scene from being destroyed in play.
  bool IsUnloading() const { return unloading_; }

  const std::string name;

private:
  friend class Transform;
  friend class World;
  std::vector<Transform*> roots_;
  bool unloading_ = false;
};

/// Moves the object's whole hierarchy into the persistent scene.
void DontDestroyOnLoad(GameObject& object);

// These walk every open scene, so keep what they find.

/// The first object, depth first, that `accepts` takes. It must not change the hierarchy.
Handle<GameObject> FindObject(FunctionRef<bool(GameObject&)> accepts, Inactive inactive = Inactive::Skip);
/// By its name, or by the end of its path ("Menu/Play").
Handle<GameObject> FindObject(std::string_view name, Inactive inactive = Inactive::Skip);
Handle<GameObject> FindWithTag(std::string_view tag);
std::vector<Handle<GameObject>> FindAllWithTag(std::string_view tag);

template <class T>
Handle<T> FindComponent(Inactive inactive = Inactive::Skip) {
  Handle<T> found;
  FindObject([&](GameObject& object) { return static_cast<bool>(found = object.GetComponent<T>()); }, inactive);
  return found;
}

template <class T>
std::vector<Handle<T>> FindComponents(Inactive inactive = Inactive::Skip) {
  std::vector<Handle<T>> all;
  const auto collect = [&](void* found) { return all.push_back(static_cast<T*>(found)), false; };
  FindObject([&](GameObject& object) { return object.Find(kindOf<T>, collect) != nullptr; }, inactive);
  return all;
}

}  // namespace quorvel
