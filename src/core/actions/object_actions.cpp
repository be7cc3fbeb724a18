/*
 * Actions that change, create or destroy game objects and their components. TargetAction resolves
 * its target from the invoker and hands the object to PerformOn, so the derived actions can take a
 * reference and skip the null test. SpawningAction does the same for prefabs: it checks the prefab
 * and works out the place, then calls Spawn. Component types given as text are looked up by name
 * among the registered types.
 */
#include "core/actions/target_action.h"
#include "core/services/pool_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/layers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace quorvel {
namespace {

// Both the short and the full name match. Different types can share a short name, so callers go on
// searching when the first match does not serve.
bool HasName(const TypeInfo& type, std::string_view name) { return type.name == name || type.fullName == name; }

}  // namespace

void TargetAction::Describe(TypeBuilder<TargetAction>& type) { type.Field("target", &TargetAction::target); }
QUORVEL_REGISTER(TargetAction);

void TargetAction::Perform(Handle<GameObject> invoker) {
  // Without an object PerformOn is not called, which is what allows it to take a reference.
  if (const Handle<GameObject> object = target.GetGameObject(invoker)) PerformOn(*object, invoker);
}

// Goes through the types first and the object's components second, so with several types of the
// same name the first one that the object has decides. The cast also accepts a component of a
// derived type. Empty when no type has the name or the object has no such component.
Handle<Component> ComponentNamed(const GameObject& object, std::string_view typeName) {
  for (const TypeInfo* type : TypeInfo::All()) {
    if (!HasName(*type, typeName)) continue;
    for (Component* component : object.Components()) {
      if (Cast(*component, type->GetKind())) return component;
    }
  }
  return {};
}

class ActionSetActive final : public TargetAction {
public:
  bool active = true;

  static void Describe(TypeBuilder<ActionSetActive>& type) { type.Field("active", &ActionSetActive::active); }

  void PerformOn(GameObject& object, Handle<GameObject>) override { object.SetActive(active); }
};
QUORVEL_REGISTER(ActionSetActive);

class ActionToggleActive final : public TargetAction {
public:
  // Flips the object's own flag, which is not the same as being active in the scene: under an
  // inactive parent the flag can be true while the object is inactive.
  void PerformOn(GameObject& object, Handle<GameObject>) override { object.SetActive(!object.ActiveSelf()); }
};
QUORVEL_REGISTER(ActionToggleActive);

class ActionDestroy final : public TargetAction {
public:
  void PerformOn(GameObject& object, Handle<GameObject>) override { Destroy(object); }
};
QUORVEL_REGISTER(ActionDestroy);

/// Calls the operation of that name on each of the object's components that has one.
class ActionSendMessage final : public TargetAction {
public:
  std::string method = "MyMethod";

  static void Describe(TypeBuilder<ActionSendMessage>& type) { type.Field("method", &ActionSendMessage::method); }

  void PerformOn(GameObject& object, Handle<GameObject>) override { object.SendMessage(method); }
};
QUORVEL_REGISTER(ActionSendMessage);

class ActionChangeTag final : public TargetAction {
public:
  std::string newTag;

  static void Describe(TypeBuilder<ActionChangeTag>& type) { type.Field("newTag", &ActionChangeTag::newTag); }

  void PerformOn(GameObject& object, Handle<GameObject>) override { object.tag = newTag; }
};
QUORVEL_REGISTER(ActionChangeTag);

/// On the object and its active descendants.
class ActionChangeLayers final : public TargetAction {
public:
  int layer = 0;

  // Acts on the invoker unless the data names another target.
  ActionChangeLayers() : TargetAction(GameObjectTarget::Invoker) {}
  static void Describe(TypeBuilder<ActionChangeLayers>& type) {
    // A property and not a plain field, because it is read through ReadLayer, which takes a name
    // or a number. It is always written back as a number.
    type.Property(
        "layer", [](ActionChangeLayers& self) { return Json(self.layer); },
        [](ActionChangeLayers& self, const Json& nameOrNumber) { self.layer = ReadLayer(nameOrNumber); });
  }

  void PerformOn(GameObject& object, Handle<GameObject>) override {
    for (const Handle<Transform> each : object.GetComponentsInChildren<Transform>()) each->gameObject().SetLayer(layer);
  }
};
QUORVEL_REGISTER(ActionChangeLayers);

/// A name that is no component type's adds nothing.
class ActionAddComponent final : public TargetAction {
public:
  std::string componentName = "Light";
  bool unique = false;

  static void Describe(TypeBuilder<ActionAddComponent>& type) {
    type.Field("componentName", &ActionAddComponent::componentName);
    type.Field("unique", &ActionAddComponent::unique);
  }

  void PerformOn(GameObject& object, Handle<GameObject>) override {
    // An existing component of a derived type also counts, since ComponentNamed matches by cast.
    if (unique && ComponentNamed(object, componentName)) return;
    for (const TypeInfo* type : TypeInfo::All()) {
      // The Makes test passes over types that share the name but are not components. Returning
      // after the first match keeps the action from adding a second component for another type of
      // that name.
      if (HasName(*type, componentName) && type->Makes(kindOf<Component>)) return void(object.AddComponent(*type));
    }
  }
};
QUORVEL_REGISTER(ActionAddComponent);

/// Switches scripts, renderers, colliders, animators, audio sources and widgets; not the engine's other components.
class ActionEnableComponent final : public TargetAction {
public:
  std::string componentName;
  BoolProperty enable = true;

  static void Describe(TypeBuilder<ActionEnableComponent>& type) {
    type.Field("componentName", &ActionEnableComponent::componentName);
    type.Field("enable", &ActionEnableComponent::enable);
  }

  void PerformOn(GameObject& object, Handle<GameObject> invoker) override {
    const Handle<Component> component = ComponentNamed(object, componentName);
    // A component that is not found, or is of a kind that cannot be switched, is left as it is,
    // and the enable property is then not resolved.
    if (component && IsSwitchable(component)) component->SetEnabled(enable.GetValue(invoker));
  }

private:
  // Types outside the engine's namespace, such as scripts, pass by their full name alone. An
  // engine type must belong to one of the families listed, so a new switchable kind in the engine
  // has to be added here.
  static bool IsSwitchable(Handle<Component> component) {
    return !component->Type().fullName.starts_with("Quorvel.Engine.") || component.As<Renderer>() ||
           component.As<Collider>() || component.As<Animator>() || component.As<AudioSource>() ||
           component.As<Graphic>() || component.As<Selectable>();
  }
};
QUORVEL_REGISTER(ActionEnableComponent);

class SpawningAction : public InstantAction {
public:
  Handle<GameObject> prefab;
  TargetPosition initLocation;  ///< Its offset turns with it.

  static void Describe(TypeBuilder<SpawningAction>& type) {
    type.Field("prefab", &SpawningAction::prefab);
    type.Field("initLocation", &SpawningAction::initLocation);
  }

  // Final, so that derived actions supply Spawn and cannot bypass the prefab test.
  void Perform(Handle<GameObject> invoker) final {
    if (!prefab) return;
    // Space::Self is what makes the offset of the location turn with it.
    const Vector3 position = initLocation.GetPosition(invoker, Space::Self);
    Spawn(position, initLocation.GetRotation(invoker), invoker);
  }

private:
  // Called only with a prefab that is set, so implementations may dereference it.
  virtual void Spawn(const Vector3& position, const Quaternion& rotation, Handle<GameObject> invoker) = 0;
};
QUORVEL_REGISTER(SpawningAction);

class ActionInstantiate final : public SpawningAction {
public:
  VariableProperty storeInstance;

  static void Describe(TypeBuilder<ActionInstantiate>& type) {
    type.Field("storeInstance", &ActionInstantiate::storeInstance);
  }

private:
  void Spawn(const Vector3& position, const Quaternion& rotation, Handle<GameObject> invoker) override {
    // The variable is written only when a copy was made; otherwise it keeps its former value.
    if (const Handle<GameObject> copy = Instantiate(*prefab, position, rotation)) storeInstance.Set(copy, invoker);
  }
};
QUORVEL_REGISTER(ActionInstantiate);

class ActionInstantiatePool final : public SpawningAction {
  void Spawn(const Vector3& position, const Quaternion& rotation, Handle<GameObject>) override {
    // The object comes from the pool manager instead of a fresh copy, and the result is not
    // stored, which is why the invoker goes unused.
    PoolManager::Instance()->Pick(prefab, position, rotation);
  }
};
QUORVEL_REGISTER(ActionInstantiatePool);

}  // namespace quorvel
