/*
 * Actions that look for objects around an origin and store the nearest in a variable or all of
 * them in a list. Both kinds search through ObjectsAround, which queries a sphere, keeps what a
 * test accepts and sorts by distance. IActionNearest has a final Perform, and its subclasses
 * narrow the search by overriding its filter methods. Subclasses of GatherAction write their own
 * Perform and hand a test to Gather.
 */
#include "core/actions/target_action.h"
#include "core/variables/variables_manager.h"
#include "engine/base/utf8.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace quorvel {
namespace {

/// The accepted objects of the colliders in range, once for each collider, nearest first.
std::vector<Handle<GameObject>> ObjectsAround(const Vector3& centre, float radius, LayerMask layers,
                                              FunctionRef<bool(GameObject&)> accepts) {
  std::vector<Handle<GameObject>> objects;
  for (const Handle<Collider> collider : Physics::OverlapSphere(centre, radius, {layers})) {
    if (accepts(collider->gameObject())) objects.emplace_back(collider->gameObject());
  }
  // Measured to the object's position, not to its collider. With a radius of 10, an object 14 away
  // whose collider reaches 5 towards the centre is found, but it sorts behind one that is 9 away.
  const auto distance = [&](Handle<GameObject> object) { return Distance(object->transform().Position(), centre); };
  // Being stable, the sort leaves objects at equal distance in the order in which the query
  // returned them.
  std::stable_sort(objects.begin(), objects.end(), [&](auto a, auto b) { return distance(a) < distance(b); });
  return objects;
}

}  // namespace

/// Stores the nearest object with a collider in range that passes its filter, or nothing.
class IActionNearest : public InstantAction {
public:
  VariableProperty storeInVariable;
  TargetGameObject origin{GameObjectTarget::Player};
  float radius = 10;

  static void Describe(TypeBuilder<IActionNearest>& type) {
    type.Field("storeInVariable", &IActionNearest::storeInVariable);
    type.Field("origin", &IActionNearest::origin);
    type.Field("radius", &IActionNearest::radius);
  }

  void Perform(Handle<GameObject> invoker) final {
    const Handle<Transform> centre = origin.GetTransform(invoker);
    // Without an origin the variable keeps its old value, whereas a search that finds nothing
    // overwrites it with null.
    if (!centre) return;
    const auto passes = [this](GameObject& item) { return FilterCondition(item); };
    // The mask limits the sphere query itself; the condition then runs on the objects of the
    // colliders that came back.
    const auto found = ObjectsAround(centre->Position(), radius, FilterLayerMask(), passes);
    storeInVariable.Set(found.empty() ? nullptr : found.front(), invoker);
  }

protected:
  IActionNearest() = default;

  // The defaults let everything through, so a subclass overrides just the one that it filters by.
  virtual bool FilterCondition(GameObject&) const { return true; }
  virtual LayerMask FilterLayerMask() const { return kAllLayers; }
};
QUORVEL_REGISTER(IActionNearest);

class ActionNearestComponent final : public IActionNearest {
public:
  std::string componentName = "Light";

  static void Describe(TypeBuilder<ActionNearestComponent>& type) {
    type.Field("componentName", &ActionNearestComponent::componentName);
  }

private:
  bool FilterCondition(GameObject& item) const override {
    return static_cast<bool>(ComponentNamed(item, componentName));
  }
};
QUORVEL_REGISTER(ActionNearestComponent);

class ActionNearestInLayer final : public IActionNearest {
public:
  LayerMask layerMask = kAllLayers;

  static void Describe(TypeBuilder<ActionNearestInLayer>& type) {
    type.Field("layerMask", &ActionNearestInLayer::layerMask);
  }

private:
  // Objects on other layers are dropped by the query and never reach FilterCondition, which keeps
  // its default here.
  LayerMask FilterLayerMask() const override { return layerMask; }
};
QUORVEL_REGISTER(ActionNearestInLayer);

class ActionNearestTag final : public IActionNearest {
public:
  std::string tagName;

  static void Describe(TypeBuilder<ActionNearestTag>& type) { type.Field("tagName", &ActionNearestTag::tagName); }

private:
  bool FilterCondition(GameObject& item) const override { return item.tag == tagName; }
};
QUORVEL_REGISTER(ActionNearestTag);

/// Looks at each object's first local store.
class ActionNearestVariable final : public IActionNearest {
public:
  std::string variableName = "my-variable";  ///< Blanks inside it stand for hyphens.

  static void Describe(TypeBuilder<ActionNearestVariable>& type) {
    type.Field("variableName", &ActionNearestVariable::variableName);
  }

private:
  bool FilterCondition(GameObject& item) const override {
    // Trimming has to come before the replacement, or outer blanks would turn into hyphens. " my
    // variable " becomes "my-variable".
    std::string name(Trim(variableName));
    std::replace(name.begin(), name.end(), ' ', '-');
    const Handle<LocalVariables> store = item.GetComponent<LocalVariables>();
    // An object without a store fails here before Get is called.
    return store && store->Get(name);
  }
};
QUORVEL_REGISTER(ActionNearestVariable);

/// Replaces the contents of a list with the objects in range that it wants, nearest first.
class GatherAction : public InstantAction {
public:
  TargetGameObject origin{GameObjectTarget::Player};
  NumberProperty radius = 10;
  HelperListVariable listVariables;

  static void Describe(TypeBuilder<GatherAction>& type) {
    type.Field("origin", &GatherAction::origin);
    type.Field("radius", &GatherAction::radius);
    type.Field("listVariables", &GatherAction::listVariables);
  }

protected:
  // The common part of the gather actions. `wants` is called only during this call, so callers may
  // pass a lambda that captures their locals by reference.
  void Gather(Handle<GameObject> invoker, FunctionRef<bool(GameObject&)> wants) {
    const Handle<Transform> centre = origin.GetTransform(invoker);
    const Handle<ListVariables> list = listVariables.GetListVariables(invoker);
    // Both are needed before anything is touched: when the origin or the list is missing, the old
    // contents stay.
    if (!centre || !list) return;
    const auto found = ObjectsAround(centre->Position(), radius.GetValue(invoker), kAllLayers, wants);
    // The search is complete by now, so a test in `wants` never sees a half-filled list. Clearing
    // also happens when nothing was found, which leaves the list empty.
    VariablesManager::ListClear(list);
    // An object with two accepted colliders in range is pushed twice, because the search returns
    // it once for each.
    for (const Handle<GameObject> object : found) list->Push(object);
  }
};
QUORVEL_REGISTER(GatherAction);

class ActionGatherComponentsByDistance final : public GatherAction {
public:
  std::string component = "Character";

  static void Describe(TypeBuilder<ActionGatherComponentsByDistance>& type) {
    type.Field("component", &ActionGatherComponentsByDistance::component);
  }

  void Perform(Handle<GameObject> invoker) override {
    Gather(invoker, [&](GameObject& object) { return static_cast<bool>(ComponentNamed(object, component)); });
  }
};
QUORVEL_REGISTER(ActionGatherComponentsByDistance);

class ActionGatherTagsByDistance final : public GatherAction {
public:
  StringProperty withTag = "Enemy";

  static void Describe(TypeBuilder<ActionGatherTagsByDistance>& type) {
    type.Field("withTag", &ActionGatherTagsByDistance::withTag);
  }

  void Perform(Handle<GameObject> invoker) override {
    // The capture reads the tag once for the whole search, not again for each object.
    Gather(invoker, [tag = withTag.GetValue(invoker)](GameObject& object) { return object.tag == tag; });
  }
};
QUORVEL_REGISTER(ActionGatherTagsByDistance);

}  // namespace quorvel
