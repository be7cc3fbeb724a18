/*
 * Creates and removes creatures through replaceable hooks, with plain instantiation and
 * destruction as the fallback.
 */
#include "game/services/creature_spawner.h"

#include "engine/scene/instantiate.h"

namespace quorvel {

SpawnHooks& SpawnHooks::Current() {
  static PerRun<SpawnHooks> hooks;
  return *hooks;
}

void CreatureSpawner::Describe(TypeBuilder<CreatureSpawner>& type) {
  type.Field("onDespawn", &CreatureSpawner::onDespawn);
  type.Operation("Spawn", &CreatureSpawner::Spawn);
  type.Operation("Despawn", &CreatureSpawner::Despawn);
}
QUORVEL_REGISTER(CreatureSpawner);

Handle<GameObject> CreatureSpawner::Spawn(Handle<GameObject> prefab) {
  const Vector3 position = transform().Position();
  const Quaternion rotation = transform().Rotation();
  const auto& hook = SpawnHooks::Current().instantiate;
  Handle<GameObject> spawned;
  TryStep(*this, [&] {
    spawned = hook ? hook(*prefab, position, rotation) : nullptr;
    // Reached both when no hook is set and when the hook gives an empty answer.
    if (!spawned) spawned = Instantiate(*prefab, position, rotation);
  });
  return spawned;
}

void CreatureSpawner::Despawn(Handle<GameObject> creature) {
  if (!creature) return;
  if (const auto& hook = SpawnHooks::Current().destroy) {
    hook(*creature);
  } else {
    Destroy(creature);
  }
  // Raised after the creature has been handed over, so listeners run last. An empty handle raises
  // nothing.
  onDespawn.Raise();
}

}  // namespace quorvel
