/*
 * Destroys objects, and opens and closes scenes. `Destroy` only queues an object, and
 * `DestroyDoomed` later works through the queue with `DestroyNow`, which takes a game object with
 * all below it but a component alone. Closing a scene and quitting use the same teardown. Since
 * `OnDisable` and `OnDestroy` may create or destroy more, the work goes in rounds, and memory is
 * released only after the callbacks.
 */
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/structure_changes.h"
#include "engine/scene/world.h"

namespace quorvel {
namespace {

struct Destruction {
  struct Delayed {
    ObjectHandle object;
    double due;
  };
  // Handles and not pointers, because a queued object may be gone before its turn.
  std::vector<ObjectHandle> doomed;
  std::vector<Delayed> delayed;
  std::vector<GameObject*> dying;  ///< Parents before their children. Nested destructions stack on top.
};
PerRun<Destruction> destruction;

struct OpenScenes {
  std::vector<std::unique_ptr<Scene>> open;
  // Kept apart from `open`, so it is there to fall back on when no scene is active.
  Scene persistent{"DontDestroyOnLoad"};
  Scene* active = nullptr;
};
PerRun<OpenScenes> scenes;

/// What is destroyed may make new things as it goes; this many rounds of that are followed.
constexpr int kMaxRounds = 16;

}  // namespace

Scene& Scene::Active() { return scenes->active ? *scenes->active : Persistent(); }
Scene& Scene::Persistent() { return scenes->persistent; }
std::span<const std::unique_ptr<Scene>> Scene::Open() { return scenes->open; }

void Destroy(Handle<Object> object, float delay) {
  if (object) World::Doom(*object, delay);
}

void World::Doom(Object& object, float delay) {
  if (As<Transform>(object)) return LogError(object, "a transform is only destroyed with its object");
  // A delayed request leaves `doomed_` unset, so the object can still be destroyed earlier by an
  // immediate one.
  if (delay > 0) return destruction->delayed.push_back({ObjectHandle(&object), Time::PreciseNow() + delay});
  // The flag keeps an object from being queued twice.
  if (!std::exchange(object.doomed_, true)) destruction->doomed.emplace_back(&object);
}

void World::DestroyDoomed() {
  std::erase_if(destruction->delayed, [](const Destruction::Delayed& entry) {
    const bool isDue = entry.due <= Time::PreciseNow();
    if (isDue) Destroy(entry.object.GetObject());
    return isDue || !entry.object;
  });

  std::vector<ObjectHandle>& doomed = destruction->doomed;
  for (int round = 0; round < kMaxRounds && !doomed.empty(); ++round) {
    // What is doomed during a round lands behind `count` and waits for the next: if destroying 3
    // objects dooms 2 more, the first 3 entries are erased and 2 remain. Whatever is left after
    // the last round stays for the next call.
    const size_t count = doomed.size();
    for (size_t i = 0; i < count; ++i) {
      if (Object* object = doomed[i].GetObject()) DestroyNow(*object);
    }
    doomed.erase(doomed.begin(), doomed.begin() + count);
  }
}

void World::DestroyNow(Object& object) {
  if (GameObject* gameObject = As<GameObject>(object)) {
    DestroyObjects({&gameObject->transform_, 1});
  } else if (Component* component = As<Component>(object)) {
    component->enabled_ = false;
    // With `enabled_` cleared, this brings `OnDisable` before `OnDestroy`. A component that never
    // woke is passed over, since `Refresh` could wake it just to destroy it.
    if (component->IsAwake()) Refresh(*component);
    // The component still has its owner and its place there, so `OnDestroy` can reach the rest of
    // the object.
    Dismiss(*component);
    std::erase(component->owner_->components_, component);
    ++StructureChanges::count;
    Free(*component);
  } else {
    object.Release();
  }
}

void World::MarkDying(GameObject& object) {
  // The flag also marks what has been visited, so an object reached twice, or already taken by an
  // outer destruction, is listed once.
  if (std::exchange(object.dying_, true)) return;
  destruction->dying.push_back(&object);
  for (Transform* child : object.transform().children_) MarkDying(child->gameObject());
}

// All are disabled, then all are told, and only then are any freed.
void World::DestroyObjects(std::span<Transform* const> roots) {
  std::vector<GameObject*>& dying = destruction->dying;
  const size_t first = dying.size();
  for (Transform* root : roots) MarkDying(root->gameObject());
  // Dying objects count as inactive, so this disables every component in the subtrees.
  RefreshActive(roots);

  for (size_t told = first; told < dying.size();) {
    for (; told < dying.size(); ++told) {
      GameObject& object = *dying[told];
      // Goes by index and reads the size each time, so a component added by an `OnDestroy` is
      // dismissed too.
      for (size_t i = 0; i < object.components_.size(); ++i) Dismiss(*object.components_[i]);
    }
    // Whatever those calls put under a dying object goes with it.
    for (size_t i = first; i < told; ++i) {
      for (Transform* child : dying[i]->transform().children_) MarkDying(child->gameObject());
    }
  }

  for (size_t i = dying.size(); i-- > first;) {
    Transform& transform = dying[i]->transform();
    // Only the top of each dying subtree has to leave a list that lives on; the lists inside it
    // are cleared as a whole below.
    if (!transform.parent_ || !transform.parent_->gameObject().dying_) Unlink(transform);
  }
  // Nothing may point at a freed neighbour while destructors run, or afterwards where a routine keeps the memory.
  for (size_t i = first; i < dying.size(); ++i) {
    dying[i]->scene_ = nullptr;
    dying[i]->transform().parent_ = nullptr;
    dying[i]->transform().children_.clear();
  }
  for (size_t i = first; i < dying.size(); ++i) {
    GameObject& object = *dying[i];
    while (!object.components_.empty()) {
      // From the back, so the transform, which was attached first, is freed last.
      Component& component = *object.components_.back();
      object.components_.pop_back();
      Free(component);
    }
    object.Release();
  }
  dying.resize(first);
}

void World::Dismiss(Component& component) {
  const bool woke = component.IsAwake();
  // Set before the callback, so that a `Refresh` from within `OnDestroy` can neither wake nor
  // enable the component.
  component.stage_ = Component::Stage::Gone;
  if (woke) Guarded(component, [&] { component.OnDestroy(); });
}

void World::Free(Component& component) {
  if (component.taskCount_ > 0) {
    component.StopAllRoutines();
    component.CancelDelayedCalls();
  }
  // The memory may outlive this call, so the link to the owner is cut first.
  component.owner_ = nullptr;
  component.Release();
}

Scene& World::OpenScene(std::string name, bool makeActive) {
  // Each scene has its own allocation, so the reference stays good while `open` grows, until the
  // scene is closed.
  Scene& scene = *scenes->open.emplace_back(std::make_unique<Scene>(std::move(name)));
  if (makeActive || !scenes->active) scenes->active = &scene;
  return scene;
}

void World::CloseScene(Scene& scene) {
  scene.unloading_ = true;
  // `DestroyObjects` takes the roots out of `roots_`, so each round works on a copy. Roots added
  // by callbacks are met in the next round.
  for (int round = 0; !scene.roots_.empty(); ++round) {
    // Objects that keep making others as they go are no longer asked.
    const std::vector<Transform*> roots = scene.roots_;
    // Runs only from round 16 on. Components marked as gone get no `OnDestroy`, so they cannot
    // refill the scene from there.
    for (size_t i = 0; round >= kMaxRounds && i < roots.size(); ++i) {
      for (const Handle<Component> each :
           roots[i]->gameObject().GetComponentsInChildren<Component>(Inactive::Include)) {
        each->SetEnabled(false);
        each->stage_ = Component::Stage::Gone;
      }
    }
    DestroyObjects(roots);
  }
  // Noted before the scene is freed. The first scene still open then becomes active; for the
  // persistent scene nothing is erased, and it stays, empty.
  const bool wasActive = scenes->active == &scene;
  std::erase_if(scenes->open, [&](const auto& open) { return open.get() == &scene; });
  if (wasActive) scenes->active = scenes->open.empty() ? nullptr : scenes->open.front().get();
}

void World::Quit() {
  // All are told before any scene closes, so a component can still use the others here.
  for (const Handle<Component> component : FindComponents<Component>(Inactive::Include)) {
    if (component->IsAwake()) Guarded(*component, [&] { component->OnApplicationQuit(); });
  }
  while (!scenes->open.empty()) CloseScene(*scenes->open.back());
  CloseScene(scenes->persistent);

  // Templates and assets are all that is left.
  for (std::uint32_t slot = 1; slot < ObjectHandle::slotCount_; ++slot) {
    Object* object = ObjectHandle::slots_[slot].object;
    // Components are skipped because they go with their object, and a transform must not go alone.
    if (object && !As<Component>(*object)) DestroyNow(*object);
  }
}

}  // namespace quorvel
