/*
 * Supplies objects from pools in two separate ways. SpawnDespawn asks the shared ObjectPool for an
 * idle copy, places it and switches it on. Example instead installs hooks that make
 * CreatureSpawner draw on ObjectPooling, and CreatureSpawnerHandler wakes that spawner and logs
 * despawns.
 */
#include "engine/scene/instantiate.h"
#include "game/services/creature_spawner.h"
#include "game/services/object_pooling.h"

namespace quorvel {
namespace {

/// A fixed number of copies of one template. The one that woke last is the shared one.
class ObjectPool final : public Component {
public:
  static inline PerRun<Handle<ObjectPool>> SharedInstance;

  Handle<GameObject> objectToPool;
  int amountToPool = 0;
  std::vector<Handle<GameObject>> pooledObjects;

  static void Describe(TypeBuilder<ObjectPool>& type) {
    type.Field("objectToPool", &ObjectPool::objectToPool);
    type.Field("amountToPool", &ObjectPool::amountToPool);
    type.Reading("pooledObjects", &ObjectPool::pooledObjects);
  }

  void Awake() override { *SharedInstance = this; }

  void Start() override {
    // The whole stock is made here and does not grow later, so amountToPool limits how many can be
    // out at once.
    for (int i = 0; i < amountToPool; ++i) pooledObjects.emplace_back(Instantiate(*objectToPool))->SetActive(false);
  }

  /// Still inactive; empty when all are in use.
  Handle<GameObject> GetPooledObject() const {
    // A copy is not marked as taken: until the caller activates it, the next call returns the same
    // one. Copies that have been destroyed are passed over, not replaced.
    for (const Handle<GameObject> copy : pooledObjects) {
      if (copy && !copy->ActiveInHierarchy()) return copy;
    }
    return {};
  }
};
QUORVEL_REGISTER(ObjectPool);

class SpawnDespawn final : public Component {
public:
  Handle<GameObject> SpawnPoint;

  static void Describe(TypeBuilder<SpawnDespawn>& type) {
    type.Field("SpawnPoint", &SpawnDespawn::SpawnPoint);
    type.Operation("SpawnEnemy", &SpawnDespawn::SpawnEnemy);
  }

  void SpawnEnemy() {
    Handle<GameObject> enemy;
    TryStep(*this, [&] { enemy = (*ObjectPool::SharedInstance)->GetPooledObject(); });
    if (!enemy) return;
    // Placed while still inactive, so that whatever runs on activation already finds it at the
    // spawn point.
    TryStep(*this, [&] { enemy->transform().SetPosition(SpawnPoint->transform().Position()); });
    enemy->SetActive(true);
  }
};
QUORVEL_REGISTER(SpawnDespawn);

/// Routes the `SpawnHooks` through `ObjectPooling`.
class Example final : public Component {
public:
  void Start() override {
    SpawnHooks& hooks = SpawnHooks::Current();
    hooks.instantiate = [](Object& prefab, const Vector3& position, const Quaternion& rotation) {
      const GameObject* object = As<GameObject>(prefab);
      // A template that is not a GameObject gets an empty answer, and CreatureSpawner then makes
      // the copy itself.
      return object ? ObjectPooling::Instance()->Spawn(*object, position, rotation) : nullptr;
    };
    // Belongs with the hook above: without it the spawner would destroy pooled copies instead of
    // handing them back for reuse.
    hooks.destroy = [](GameObject& object) { ObjectPooling::Instance()->Despawn(object); };
  }
};
QUORVEL_REGISTER(Example);

class CreatureSpawnerHandler final : public Component {
public:
  static void Describe(TypeBuilder<CreatureSpawnerHandler>& type) {
    type.Operation("Despawn", &CreatureSpawnerHandler::Despawn);
  }

  void Start() override { CreatureSpawner::Instance()->WakeUp(); }
  /// For the spawner's `onDespawn`.
  void Despawn() { LogInfo("Despawned"); }
};
QUORVEL_REGISTER(CreatureSpawnerHandler);

}  // namespace
}  // namespace quorvel
