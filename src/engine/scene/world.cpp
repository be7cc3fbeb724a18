/*
 * Makes and places objects, wakes and enables their components, and runs the per-frame calls. A
 * change of activity goes in two steps: `SetActiveFlags` settles the flags down the hierarchy and
 * notes the changed objects, then `RefreshComponents` passes their components to `Refresh`. That
 * enters running components in the call lists and takes stopped ones out, and the `Run` methods
 * walk those lists. Callbacks may re-enter nearly all of this, so state is updated before a
 * callback and loops go by index.
 */
#include "engine/scene/world.h"

#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/structure_changes.h"

namespace quorvel {
namespace {

/// Objects whose activity has changed and whose components have yet to hear of it. Nested changes stack on top.
PerRun<std::vector<GameObject*>> changedObjects;

}  // namespace

/// The components that take part in each call, in the order in which they joined. One that leaves makes a gap.
struct World::Lists {
  // A component's `listIndex_` holds its slot in each list, so leaving needs no search.
  static inline PerRun<std::array<std::vector<Component*>, kListCount>> all;
};

void* World::Make(const TypeInfo& type, Kind& kind) {
  Object& object = type.Create();
  // `Cast` returns the address of the part that matches `kind`, which is what lets the template in
  // the header cast straight from `void*`.
  if (void* made = Cast(object, kind)) return made;
  object.Release();
  throw Error("{} is no {}", type.name, kind.Name());
}

GameObject& World::MakeObject(size_t componentCapacity) {
  GameObject& object = Make<GameObject>(TypeOf<GameObject>());
  object.components_.reserve(componentCapacity);
  // The transform is attached first, so it is switched off and freed after the object's other
  // components.
  object.transform_ = &static_cast<Transform&>(Attach(object, TypeOf<Transform>()));
  return object;
}

Component& World::Attach(GameObject& object, const TypeInfo& type) {
  Component& component = Make<Component>(type);
  component.owner_ = &object;
  object.components_.push_back(&component);
  ++StructureChanges::count;
  return component;
}

void World::Unlink(Transform& transform) {
  if (std::vector<Transform*>* siblings = transform.Siblings()) {
    // From the back, since what was made last mostly goes first.
    siblings->erase(std::find(siblings->rbegin(), siblings->rend(), &transform).base() - 1);
  }
  transform.parent_ = nullptr;
  ++StructureChanges::count;
}

void World::Place(GameObject& object, Transform* parent, Scene* scene) {
  Transform& transform = object.transform();
  // `Siblings` goes by the current parent and scene, so the transform must leave its old list
  // before either changes, and can join the new one only after both are set.
  Unlink(transform);
  transform.parent_ = parent;
  ++StructureChanges::count;
  SetScene(object, parent ? parent->gameObject().scene_ : scene);
  if (std::vector<Transform*>* siblings = transform.Siblings()) siblings->push_back(&transform);
  transform.MarkMoved();
}

void World::SetScene(GameObject& object, Scene* scene) {
  // Children share their parent's scene, so an unchanged object means that nothing below it needs
  // a visit.
  if (std::exchange(object.scene_, scene) == scene) return;
  for (Transform* child : object.transform().children_) SetScene(child->gameObject(), scene);
}

void World::RefreshActive(GameObject& object) { RefreshActive({&object.transform_, 1}); }

void World::RefreshActive(std::span<Transform* const> roots) {
  // A callback may start another refresh; it works above this mark and cuts the list back to where
  // it began.
  const size_t first = changedObjects->size();
  for (Transform* root : roots) SetActiveFlags(root->gameObject());
  RefreshComponents(first);
}

void World::SetActiveFlags(GameObject& object) {
  const Transform* parent = object.transform().parent_;
  const bool active =
      object.activeSelf_ && object.scene_ && !object.dying_ && (!parent || parent->gameObject().activeInHierarchy_);
  // Children depend on their parent only through this flag, so the walk stops where it stays the
  // same. A child with its own flag set still turns inactive when its parent does.
  if (std::exchange(object.activeInHierarchy_, active) == active) return;
  changedObjects->push_back(&object);
  for (Transform* child : object.transform().children_) SetActiveFlags(child->gameObject());
}

void World::RefreshComponents(size_t firstChanged) {
  for (size_t at = firstChanged; at < changedObjects->size(); ++at) {
    GameObject& object = *(*changedObjects)[at];
    // Direction and count are fixed before any callback runs. With three components, activation
    // visits 0, 1, 2 and deactivation 2, 1, 0.
    const bool activated = object.activeInHierarchy_;
    // Components are switched off in the reverse of their order, so each can still use those before it.
    for (size_t i = 0, count = object.components_.size(); i < count; ++i) {
      Component& component = *object.components_[activated ? i : count - 1 - i];
      // Routines stop when the object goes inactive, not when just the component is disabled. The
      // flag is read afresh because an earlier callback may have switched the object again.
      if (!object.activeInHierarchy_ && component.taskCount_ > 0) component.StopAllRoutines();
      Refresh(component);
    }
  }
  changedObjects->resize(firstChanged);
}

void World::Refresh(Component& component) {
  using Stage = Component::Stage;
  const GameObject& object = *component.owner_;
  if (component.stage_ == Stage::Asleep && object.activeInHierarchy_) {
    // While `Awake` runs, this stage keeps a nested `Refresh` from calling it again or enabling
    // the component too early.
    component.stage_ = Stage::Waking;
    Guarded(component, [&] { component.Awake(); });
    component.stage_ = Stage::Awake;
  }

  // Worked out after `Awake`, so a component that disables itself there gets no `OnEnable`.
  const bool running = component.stage_ == Stage::Awake && component.enabled_ && object.activeInHierarchy_;
  if (std::exchange(component.running_, running) == running) return;
  if (running) {
    Enlist(component);
    Guarded(component, [&] { component.OnEnable(); });
  } else {
    // Leaving the lists before `OnDisable` means that a pass under way skips this component if it
    // has not reached it yet.
    for (const List list : {kStarts, kFixedUpdates, kUpdates, kLateUpdates}) Delist(component, list);
    Guarded(component, [&] { component.OnDisable(); });
  }
}

void World::Enlist(Component& component) {
  const auto join = [&](List list) {
    std::vector<Component*>& members = (*Lists::all)[list];
    component.listIndex_[list] = static_cast<int>(members.size());
    members.push_back(&component);
  };
  const TypeInfo::Phases& phases = component.Type().GetPhases();
  // Until it has started, a component waits in the start list alone, so no update can come before
  // `Start`.
  if (phases.start && !component.started_) return join(kStarts);
  if (phases.fixedUpdate) join(kFixedUpdates);
  if (phases.update) join(kUpdates);
  if (phases.lateUpdate) join(kLateUpdates);
}

void World::Delist(Component& component, List list) {
  const int index = std::exchange(component.listIndex_[list], -1);
  // A gap, unlike an erase, keeps the indices of the others right and does not disturb a pass
  // under way.
  if (index >= 0) (*Lists::all)[list][index] = nullptr;
}

// A component that joins during the pass waits for the next one.
void World::RunList(List list, void (*call)(Component&)) {
  std::vector<Component*>& members = (*Lists::all)[list];
  for (size_t i = 0, count = members.size(); i < count; ++i) {
    if (Component* component = members[i]) Guarded(*component, [&] { call(*component); });
  }
  // Gaps are closed only after the pass, and then the indices are renewed: in {A, null, B}, B
  // moves from 2 to 1.
  if (std::erase(members, nullptr) == 0) return;
  for (size_t i = 0; i < members.size(); ++i) members[i]->listIndex_[list] = static_cast<int>(i);
}

void World::RunStarts() {
  // What a start creates starts too, but a chain without end must not hold the frame up.
  constexpr int kMaxPasses = 16;
  // Whatever still waits after the last pass stays listed for the next call.
  for (int pass = 0; pass < kMaxPasses && !(*Lists::all)[kStarts].empty(); ++pass) {
    RunList(kStarts, [](Component& component) {
      Delist(component, kStarts);
      // Set before `Enlist`, which would otherwise choose the start list again. `Enlist` in turn
      // precedes `Start`, so a `Start` that disables its component also takes it out of the update
      // lists.
      component.started_ = true;
      Enlist(component);
      component.Start();
    });
  }
}

void World::RunFixedUpdates() {
  RunList(kFixedUpdates, [](Component& component) { component.FixedUpdate(); });
}

void World::RunUpdates() {
  RunList(kUpdates, [](Component& component) { component.Update(); });
}

void World::RunLateUpdates() {
  RunList(kLateUpdates, [](Component& component) { component.LateUpdate(); });
}

}  // namespace quorvel
