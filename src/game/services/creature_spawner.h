#pragma once

#include "core/services/singleton.h"
#include "engine/scene/scene_event.h"

namespace quorvel {

/// Lets a game decide how a spawner's objects are made and done away with.
struct SpawnHooks {
  /// An empty answer leaves the copy to `Instantiate`.
  std::function<Handle<GameObject>(Object& prefab, const Vector3&, const Quaternion&)> instantiate;
  std::function<void(GameObject&)> destroy;

  static SpawnHooks& Current();
};

/// Places single creatures on request, through the `SpawnHooks`.
class CreatureSpawner final : public Singleton<CreatureSpawner> {
public:
  SceneEvent<> onDespawn;

  static void Describe(TypeBuilder<CreatureSpawner>& type);

  /// At its own pose.
  Handle<GameObject> Spawn(Handle<GameObject> prefab);
  void Despawn(Handle<GameObject> creature);

protected:
  bool ShouldNotDestroyOnLoad() const override { return false; }
};

}  // namespace quorvel
