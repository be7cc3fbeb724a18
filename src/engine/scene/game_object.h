#pragma once

#include <span>
#include <vector>

#include "engine/scene/describe.h"

namespace quorvel {

class Component;
class Scene;
class Transform;

/// Whether a search also looks at objects that are not active.
enum class Inactive { Skip, Include };

/// A named node of a scene, or of a template, that carries components.
class GameObject final : public Object {
public:
  std::string name;
  std::string tag = "Untagged";

  static void Describe(TypeBuilder<GameObject>& type);
  std::string_view Name() const override { return name; }

  /// A new active object in the active scene or under `parent`.
  static GameObject& Create(std::string name, Handle<Transform> parent = {});
  /// A new object in no scene: it never wakes, and is there to be copied.
  static GameObject& CreateTemplate(std::string name);

  Transform& transform() const { return *transform_; }
  /// Null for a template.
  Scene* GetScene() const { return scene_; }
  bool IsTemplate() const { return scene_ == nullptr; }

  int Layer() const { return layer_; }
  void SetLayer(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  /// The component wakes inside this call when the object is active; `setUp` is called before that.
  Component& AddComponent(const TypeInfo& type);
  Component& AddComponent(const TypeInfo& type, FunctionRef<void(Component&)> setUp);

  template <class T>
  Handle<T> AddComponent() {
    return static_cast<T&>(AddComponent(TypeOf<T>()));
  }
  template <class T, class SetUp>
  Handle<T> AddComponent(const SetUp& setUp) {
    return static_cast<T&>(AddComponent(TypeOf<T>(), [&](Component& added) { setUp(static_cast<T&>(added)); }));
  }
  template <class T>
  Handle<T> GetOrAddComponent() {
    const Handle<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }

  /// In the order in which they were added, the transform first. Adding one ends the span.
  std::span<Component* const> Components() const { return components_; }

  template <class T>
  Handle<T> GetComponent() const {
    return static_cast<T*>(Find(kindOf<T>));
  }
  /// On this object, else on its descendants, depth first.
  template <class T>
  Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return static_cast<T*>(FindInChildren(kindOf<T>, inactive, [](void*) { return true; }));
  }
  /// On this object, else on the nearest ancestor that has one.
  template <class T>
  Handle<T> GetComponentInParent() const {
    return static_cast<T*>(FindInParent(kindOf<T>));
  }

  template <class T>
  std::vector<Handle<T>> GetComponents() const {
    std::vector<Handle<T>> all;
    Find(kindOf<T>, [&](void* found) { return all.push_back(static_cast<T*>(found)), false; });
    return all;
  }
  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Handle<T>> all;
    FindInChildren(kindOf<T>, inactive, [&](void* found) { return all.push_back(static_cast<T*>(found)), false; });
    return all;
  }

  /// The first component of a kind that `accepts` takes: the searches above, for those who must not allocate.
  using Filter = FunctionRef<bool(void* component)>;
  void* Find(Kind& kind) const;
  void* Find(Kind& kind, Filter accepts) const;
  void* FindInChildren(Kind& kind, Inactive inactive, Filter accepts) const;
  void* FindInParent(Kind& kind) const;

  /// Calls every active and enabled component that implements `Listener`, logging the errors that they raise, and
  /// tells whether there was one. This is how services call components.
  template <class Listener, class Call>
  bool Notify(const Call& call) const {
    return Notify(kindOf<Listener>, [&](void* listener) { call(*static_cast<Listener*>(listener)); });
  }

  /// Calls the described operation of that name on every component that has woken, and tells whether any had one.
  bool SendMessage(std::string_view operation, const Json& argument = {});

  /// The names from its root down, joined by '/'.
  std::string Path() const;

private:
  friend class Copier;
  friend class Transform;
  friend class World;

  bool Notify(Kind& kind, FunctionRef<void(void*)> call) const;

  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<Component*> components_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dying_ = false;
};

}  // namespace quorvel
