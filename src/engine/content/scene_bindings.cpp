/*
 * Records which references, held by the objects that a file keeps outside its main object, lead
 * into the main object's tree. Each is stored as two numbers instead of a pointer: which of the
 * holder's references it is, and which part of the tree it means. `PointAt` lists a copy's parts
 * by the same walk, so part 4 of the file is part 4 of the copy.
 */
#include "engine/content/scene_bindings.h"

#include <algorithm>

#include "engine/content/resource_file.h"
#include "engine/scene/transform.h"

namespace quorvel {
namespace {

/// In an order that a copy shares with its original.
void CollectParts(const GameObject& object, std::vector<const Object*>& parts) {
  parts.push_back(&object);
  parts.insert(parts.end(), object.Components().begin(), object.Components().end());
  for (const Transform* child : object.transform().Children()) CollectParts(child->gameObject(), parts);
}

}  // namespace

SceneBindings::SceneBindings(const ResourceFile& file) {
  std::vector<const Object*> parts;
  CollectParts(static_cast<const GameObject&>(*file.Main()), parts);
  file.ForEach([&](Object& holder, bool inMain) {
    if (inMain) return;
    size_t ordinal = 0;
    holder.Type().Described().Visit(&holder, [&](ObjectHandle& reference) {
      const size_t target = std::find(parts.begin(), parts.end(), reference.GetObject()) - parts.begin();
      // A target that is not part of the scene gives `parts.size()` and gets no binding.
      if (target < parts.size()) bindings_.push_back({holder, ordinal, target});
      // Counts the unbound references too, since `PointAt` counts them all.
      ++ordinal;
    });
  });
}

void SceneBindings::PointAt(const GameObject& copy) const {
  if (bindings_.empty()) return;
  std::vector<const Object*> parts;
  CollectParts(copy, parts);
  for (const Binding& binding : bindings_) {
    if (!binding.holder) continue;
    size_t ordinal = 0;
    binding.holder->Type().Described().Visit(binding.holder.Get(), [&](ObjectHandle& reference) {
      if (ordinal++ == binding.ordinal) reference = ObjectHandle(parts[binding.target]);
    });
  }
}

}  // namespace quorvel
