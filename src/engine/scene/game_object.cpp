/*
 * Makes scene objects, switches them on and off, and finds and calls their components. The object
 * holds its own flags and component list, while `World` does the attaching, the placing and the
 * refreshing that follows a change. Searches go by `Kind`, so an interface serves as well as a
 * class, and they yield a pointer already cast to it. Calls into components are guarded one by
 * one, so an error in one leaves the rest to be called.
 */
#include "engine/scene/game_object.h"

#include "engine/base/depth_guard.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace quorvel {

void GameObject::Describe(TypeBuilder<GameObject>& type) {
  type.Field("name", &GameObject::name);
  type.Field("tag", &GameObject::tag);
  type.Property("layer", &GameObject::Layer, &GameObject::SetLayer);
  type.Property("active", &GameObject::ActiveSelf, &GameObject::SetActive);
  type.Reading("activeSelf", &GameObject::ActiveSelf);
  type.Reading("activeInHierarchy", &GameObject::ActiveInHierarchy);
  type.Operation("SetActive", &GameObject::SetActive);
}
QUORVEL_REGISTER(GameObject);

GameObject& GameObject::CreateTemplate(std::string name) {
  GameObject& object = World::MakeObject();
  object.name = std::move(name);
  return object;
}

GameObject& GameObject::Create(std::string name, Handle<Transform> parent) {
  GameObject& object = CreateTemplate(std::move(name));
  // A dead parent reads as null, the same as none. Placing comes before the refresh because
  // whether the object is active in the hierarchy depends on where it stands.
  World::Place(object, parent.Get(), &Scene::Active());
  World::RefreshActive(object);
  return object;
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) throw Error("there is no layer {}", layer);
  if (std::exchange(layer_, layer) != layer) transform_->MarkMoved();
}

// Setting the current value does nothing. The flag changes only once the guard has let the call
// in, so a switch refused at the depth limit leaves the object as it was.
void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  const DepthGuard guard("objects that switch each other on and off");
  if (!guard) return;
  activeSelf_ = active;
  World::RefreshActive(*this);
}

Component& GameObject::AddComponent(const TypeInfo& type) {
  return AddComponent(type, [](Component&) {});
}

// `setUp` runs between attaching and refreshing, so the component already has its values when it
// wakes.
Component& GameObject::AddComponent(const TypeInfo& type, FunctionRef<void(Component&)> setUp) {
  if (&type == &transform_->Type()) throw Error("an object has only one Transform");
  Component& component = World::Attach(*this, type);
  setUp(component);
  World::Refresh(component);
  return component;
}

void* GameObject::Find(Kind& kind) const {
  for (Component* component : components_) {
    if (void* found = Cast(*component, kind)) return found;
  }
  return nullptr;
}

void* GameObject::Find(Kind& kind, Filter accepts) const {
  // `accepts` is the caller's code and might add a component, which can move the vector's storage;
  // an index survives that where an iterator would not.
  for (size_t i = 0; i < components_.size(); ++i) {
    if (void* found = Cast(*components_[i], kind); found && accepts(found)) return found;
  }
  return nullptr;
}

// A filter that refuses everything turns the search into a walk over all matches, which is how the
// `GetComponents` family collects. The object it starts from is searched even when inactive.
// Skipping a child skips its whole subtree: an active object below an inactive one is not found.
void* GameObject::FindInChildren(Kind& kind, Inactive inactive, Filter accepts) const {
  if (void* found = Find(kind, accepts)) return found;
  for (int i = 0; i < transform_->ChildCount(); ++i) {
    const GameObject& child = transform_->Child(i).gameObject();
    if (!child.activeSelf_ && inactive == Inactive::Skip) continue;
    if (void* found = child.FindInChildren(kind, inactive, accepts)) return found;
  }
  return nullptr;
}

void* GameObject::FindInParent(Kind& kind) const {
  for (const Transform* at = transform_; at; at = at->parent_) {
    if (void* found = at->gameObject().Find(kind)) return found;
  }
  return nullptr;
}

bool GameObject::Notify(Kind& kind, FunctionRef<void(void*)> call) const {
  bool heard = false;
  // The count is taken once, so a component that a listener adds is not called in this pass.
  for (size_t i = 0, count = components_.size(); i < count; ++i) {
    Component& component = *components_[i];
    void* listener = Cast(component, kind);
    if (!listener || !component.IsActiveAndEnabled()) continue;
    heard = true;
    Guarded(component, [&] { call(listener); });
  }
  return heard;
}

bool GameObject::SendMessage(std::string_view operationName, const Json& argument) {
  const DepthGuard guard("messages");
  bool heard = false;
  // At the depth limit the guard is false, the loop never starts and the answer is false.
  for (size_t i = 0, count = components_.size(); guard && i < count; ++i) {
    Component& component = *components_[i];
    const OperationInfo* operation = component.Type().Described().FindOperation(operationName);
    if (!operation || !component.IsAwake()) continue;
    // Set before the call, so an operation that throws still counts as heard.
    heard = true;
    Guarded(component, [&] {
      const Codec* parameter = operation->parameter;
      if (!parameter) return operation->Call(static_cast<Object*>(&component), nullptr);
      // Held by its codec's own `destroy`, so the value is freed even if reading it or the call
      // throws.
      const std::unique_ptr<void, void (*)(void*)> value(parameter->create(), parameter->destroy);
      Reader reader(Dialect::Content);
      // A null argument leaves the value as `create` made it. An operation without a parameter
      // ignores the argument altogether.
      if (!argument.IsNull()) parameter->read(value.get(), argument, reader);
      operation->Call(static_cast<Object*>(&component), value.get());
    });
  }
  return heard;
}

// "Barrel" below "Turret" below the root "Tank" gives "Tank/Turret/Barrel".
std::string GameObject::Path() const {
  return transform_->parent_ ? transform_->parent_->gameObject().Path() + '/' + name : name;
}

}  // namespace quorvel
