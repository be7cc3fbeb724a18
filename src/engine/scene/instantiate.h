#pragma once

#include "engine/scene/transform.h"

namespace quorvel {

namespace detail {
struct CopyPlacement {
  Handle<Transform> parent;
  const Vector3* position = nullptr;
  const Quaternion* rotation = nullptr;
};
Object* Instantiate(const Object& original, const CopyPlacement& placement);
}  // namespace detail

template <class T>
concept SceneThing = std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>;

/// Copies an object, or a component's object, with all below it into the active scene or under `parent`, keeping its
/// local pose. Described fields are copied, and references within the original point into the copy. The copy is named
/// "<name>(Clone)" and wakes inside this call. The result is what corresponds to `original`; it is empty only at the
/// depth limit.
template <SceneThing T>
Handle<T> Instantiate(const T& original, Handle<Transform> parent = {}) {
  return static_cast<T*>(detail::Instantiate(original, {parent}));
}

/// The same at a pose in the world, which the copy has before it wakes.
template <SceneThing T>
Handle<T> Instantiate(const T& original, const Vector3& position, const Quaternion& rotation,
                      Handle<Transform> parent = {}) {
  return static_cast<T*>(detail::Instantiate(original, {parent, &position, &rotation}));
}

/// A copy that is a template, under the original's name.
GameObject& CopyAsTemplate(const GameObject& original);

}  // namespace quorvel
