#pragma once

#include <vector>

#include "engine/scene/handle.h"

namespace quorvel {

class GameObject;
class ResourceFile;

/// The references from the assets and templates written in place in a scene file to that scene's objects. An open scene
/// is a copy of its file's objects, so they have to be pointed at each new copy. Private to `content/`.
class SceneBindings {
public:
  /// Before the file is first opened.
  explicit SceneBindings(const ResourceFile& file);

  /// `copy` is a copy of the file's main object that nothing has changed yet.
  void PointAt(const GameObject& copy) const;

private:
  struct Binding {
    Handle<Object> holder;
    size_t ordinal;  // Among the holder's references.
    size_t target;   // Among the scene's objects and components.
  };

  std::vector<Binding> bindings_;
};

}  // namespace quorvel
