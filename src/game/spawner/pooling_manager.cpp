/*
 * Keeps a queue of inactive copies for each tag and lends them out. AddObjectToPool fills a queue,
 * GetPooledObject takes from its front and activates, and ReturnObjToPool deactivates and puts the
 * copy at its back. A PooledObject on the copy makes that return by itself, either when switched
 * off or when its time is up. The manager outlives scenes, so it clears out dead handles whenever
 * one unloads.
 */
#include "game/spawner/pooling_manager.h"

#include "engine/content/scenes.h"
#include "engine/scene/instantiate.h"

namespace quorvel {
namespace {

/// On a pooled template: each copy goes back when it is switched off, or after a time.
class PooledObject final : public Component {
public:
  std::string poolTag;
  bool destroyAfterDuration = false;
  float duration = 0;          ///< Seconds.
  bool isInitialSpawn = true;  ///< It has not been handed out yet.

  static void Describe(TypeBuilder<PooledObject>& type) {
    type.Field("poolTag", &PooledObject::poolTag);
    type.Field("destroyAfterDuration", &PooledObject::destroyAfterDuration);
    type.Field("duration", &PooledObject::duration);
  }

  void OnEnable() override {
    const Handle<PoolingManager> manager = PoolingManager::Instance();
    // A copy can be switched on and off while it is being made; `isInitialSpawn` keeps that from
    // starting a timer.
    if (isInitialSpawn || !manager || !destroyAfterDuration) return;
    // A timer left from an earlier use would otherwise take the copy back too soon in this one.
    timer_.Stop();
    timer_ = manager->ReturnObjToPool(poolTag, gameObject(), duration);
  }

  void OnDisable() override {
    const Handle<PoolingManager> manager = PoolingManager::Instance();
    // A copy that is being destroyed, or whose scene is unloading, must not be queued for reuse.
    const bool isGoing = gameObject().IsDoomed() || gameObject().GetScene()->IsUnloading();
    if (!isInitialSpawn && manager && !destroyAfterDuration && !isGoing)
      manager->ReturnObjToPool(poolTag, gameObject());
  }

private:
  RoutineHandle timer_;
};
QUORVEL_REGISTER_AS(PooledObject, "Ostrevan.Pooling.PooledObject");

/// Fills pools whose copies go with its scene.
class PoolObjectsInScene final : public Component {
public:
  std::vector<PoolingManager::ObjectToPool> pooledObjects;

  static void Describe(TypeBuilder<PoolObjectsInScene>& type) {
    type.Field("pooledObjects", &PoolObjectsInScene::pooledObjects);
  }

  void Start() override {
    TryStep(*this, [&] { PoolingManager::Instance()->AddObjectsToPool(pooledObjects, transform()); });
  }
};
QUORVEL_REGISTER_AS(PoolObjectsInScene, "Ostrevan.Pooling.PoolObjectsInScene");

Handle<GameObject> SpawnAnObject(GameObject& prefab, Handle<Transform> parent) {
  constexpr Vector3 kOutOfSight(1000, 1000, 1000);
  const Handle<GameObject> copy = Instantiate(prefab, kOutOfSight, kIdentity, parent);
  copy->SetActive(false);
  return copy;
}

}  // namespace

void PoolingManager::ObjectToPool::Describe(TypeBuilder<ObjectToPool>& type) {
  type.Field("poolTag", &ObjectToPool::poolTag);
  type.Field("pooledObject", &ObjectToPool::pooledObject);
  type.Field("amountToPool", &ObjectToPool::amountToPool);
  type.Field("canExpandPool", &ObjectToPool::canExpandPool);
}

void PoolingManager::PoolGroup::Describe(TypeBuilder<PoolGroup>& type) {
  type.Field("pooledObjs", &PoolGroup::pooledObjs);
}

void PoolingManager::Describe(TypeBuilder<PoolingManager>& type) {
  type.Field("pooledGroups", &PoolingManager::pooledGroups);
}
QUORVEL_REGISTER_AS(PoolingManager, "Ostrevan.Pooling.PoolingManager");

void PoolingManager::Awake() {
  if (Instance()) {
    SetEnabled(false);
    return Destroy(this);
  }
  *instance_ = this;
  // Copies parented to this object stay with it across scenes; those under a scene's own object do
  // not.
  DontDestroyOnLoad(gameObject());
}

void PoolingManager::Start() {
  for (const auto& [name, group] : pooledGroups) AddObjectsToPool(group.pooledObjs, transform());
  Scenes::OnUnloaded().Listen(*this, &PoolingManager::OnSceneUnloaded);
}

void PoolingManager::AddObjectToPool(const std::string& poolTag, GameObject& prefab, int amount, bool canExpandPool,
                                     Handle<Transform> parent) {
  // A known tag keeps its pool, and the new copies join it: 5 waiting and an `amount` of 3 make 8.
  // The reference stays valid even if other tags are added meanwhile, since std::map doesn't move
  // its entries.
  Pool& pool = pools_.try_emplace(poolTag, Pool{prefab, canExpandPool, parent, {}}).first->second;
  for (int i = 0; i < amount; ++i) pool.waiting.push_back(SpawnAnObject(prefab, parent));
}

void PoolingManager::AddObjectsToPool(std::span<const ObjectToPool> entries, Transform& parent) {
  for (const ObjectToPool& entry : entries) {
    if (!entry.pooledObject || entry.poolTag.empty() || entry.amountToPool == 0) continue;
    AddObjectToPool(entry.poolTag, *entry.pooledObject, entry.amountToPool, entry.canExpandPool, parent);
  }
}

Handle<GameObject> PoolingManager::GetPooledObject(const std::string& poolTag) {
  const auto found = pools_.find(poolTag);
  if (found == pools_.end()) return {};
  Pool& pool = found->second;

  Handle<GameObject> copy;
  // Handles of destroyed copies read as empty and are dropped on the way. From [empty, A, B] the
  // first round discards the empty one, the second takes A, and B stays; the pop also runs after
  // the round that finds a copy.
  for (; !copy && !pool.waiting.empty(); pool.waiting.pop_front()) copy = pool.waiting.front();
  // The new copy is handed out directly and joins the queue only when it is returned.
  if (!copy && pool.canExpandPool && pool.prefab) copy = SpawnAnObject(*pool.prefab, pool.parent);
  if (!copy) return {};

  // Must come before the activation, because OnEnable reads the flag to decide whether to start
  // the timer.
  if (const auto pooled = copy->GetComponent<PooledObject>()) pooled->isInitialSpawn = false;
  copy->SetActive(true);
  return copy;
}

void PoolingManager::ReturnObjToPool(const std::string& poolTag, Handle<GameObject> object) {
  if (!object) return;
  const auto found = pools_.find(poolTag);
  if (found == pools_.end()) {
    return LogError("Tag \"{}\" is not in pool. Can't return \"{}\" to pool.", poolTag, object->name);
  }
  auto& waiting = found->second.waiting;
  // An object queued twice would be handed to two users at once.
  if (std::find(waiting.begin(), waiting.end(), object) != waiting.end()) return;
  // Queued before it is switched off: that runs PooledObject::OnDisable, which calls back into
  // this method and must find the object already waiting.
  waiting.push_back(object);
  object->SetActive(false);
}

RoutineHandle PoolingManager::ReturnObjToPool(const std::string& poolTag, Handle<GameObject> object, float seconds) {
  // The routine is started on the manager, not on the object it will return.
  return StartRoutine(ReturnAfterTimer(poolTag, object, seconds));
}

// The tag is taken by value, since the routine outlasts the caller's string. If the object is
// destroyed during the wait, its handle is empty and the return does nothing.
Routine PoolingManager::ReturnAfterTimer(std::string poolTag, Handle<GameObject> object, float seconds) {
  co_yield Seconds(seconds);
  ReturnObjToPool(poolTag, object);
}

int PoolingManager::WaitingCount(const std::string& poolTag) const {
  // Copies destroyed while waiting still count until their handles are dropped.
  return CheckIfTagInPool(poolTag) ? static_cast<int>(pools_.at(poolTag).waiting.size()) : 0;
}

void PoolingManager::OnSceneUnloaded() {
  for (auto& [poolTag, pool] : pools_) {
    std::erase(pool.waiting, Handle<GameObject>());
    // By index, because switching a copy off can run code that queues another one here, which
    // would invalidate the iterators of a deque.
    for (size_t i = 0; i < pool.waiting.size(); ++i) pool.waiting[i]->SetActive(false);
  }
  // The template and settings go with the pool, so the next AddObjectToPool for that tag sets them
  // anew.
  std::erase_if(pools_, [](const auto& entry) { return entry.second.waiting.empty(); });
}

}  // namespace quorvel
