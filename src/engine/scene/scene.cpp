/*
 * Searches the object hierarchies of the open scenes by predicate, name, path or tag. The public
 * searches funnel into one depth-first walk, which takes the open scenes first and the persistent
 * one last. The searches by tag leave out inactive objects.
 */
#include "engine/scene/scene.h"

#include "engine/scene/world.h"

namespace quorvel {
namespace {

GameObject* FindAmong(std::span<Transform* const> transforms, FunctionRef<bool(GameObject&)> accepts,
                      Inactive inactive) {
  for (const Transform* transform : transforms) {
    GameObject& object = transform->gameObject();
    // This drops the whole subtree, since nothing below an inactive object is active in the
    // hierarchy.
    if (inactive == Inactive::Skip && !object.ActiveInHierarchy()) continue;
    if (accepts(object)) return &object;
    if (GameObject* found = FindAmong(transform->Children(), accepts, inactive)) return found;
  }
  return nullptr;
}

// Matches from the end: for "Menu/Play", an object named Play leaves "Menu/", and its parent must
// then match "Menu". "XPlay" leaves "X", which has no slash at its end, and fails.
bool PathEndsWith(const Transform& transform, std::string_view path) {
  if (path == transform.Name()) return true;
  if (!transform.Parent() || !path.ends_with(transform.Name())) return false;
  path.remove_suffix(transform.Name().size());
  return path.ends_with('/') && PathEndsWith(*transform.Parent(), path.substr(0, path.size() - 1));
}

}  // namespace

void DontDestroyOnLoad(GameObject& object) {
  if (!object.IsTemplate()) World::Place(object.transform().Root().gameObject(), nullptr, &Scene::Persistent());
}

Handle<GameObject> FindObject(FunctionRef<bool(GameObject&)> accepts, Inactive inactive) {
  for (const auto& scene : Scene::Open()) {
    if (GameObject* found = FindAmong(scene->Roots(), accepts, inactive)) return found;
  }
  return FindAmong(Scene::Persistent().Roots(), accepts, inactive);
}

Handle<GameObject> FindObject(std::string_view name, Inactive inactive) {
  return FindObject([&](GameObject& object) { return PathEndsWith(object.transform(), name); }, inactive);
}

Handle<GameObject> FindWithTag(std::string_view tag) {
  return FindObject([&](GameObject& object) { return object.tag == tag; });
}

std::vector<Handle<GameObject>> FindAllWithTag(std::string_view tag) {
  std::vector<Handle<GameObject>> all;
  FindObject([&](GameObject& object) {
    if (object.tag == tag) all.push_back(object);
    // Refusing what it is given keeps the walk going to the end.
    return false;
  });
  return all;
}

}  // namespace quorvel
