#pragma once

#include <deque>

#include "core/services/serializable_dictionary.h"
#include "engine/scene/transform.h"

namespace quorvel {

/// Keeps inactive copies of templates under tags, to hand out and take back. The first one to wake lasts for the run.
class PoolingManager final : public Component {
public:
  struct ObjectToPool {
    std::string poolTag;
    Handle<GameObject> pooledObject;
    int amountToPool = 0;
    bool canExpandPool = false;

    static void Describe(TypeBuilder<ObjectToPool>& type);
  };
  struct PoolGroup {
    std::vector<ObjectToPool> pooledObjs;

    static void Describe(TypeBuilder<PoolGroup>& type);
  };

  SerializableDictionaryBase<std::string, PoolGroup> pooledGroups;  ///< Filled when it starts, under its own object.

  /// Empty when no scene has held one.
  static Handle<PoolingManager> Instance() { return *instance_; }

  static void Describe(TypeBuilder<PoolingManager>& type);
  void Awake() override;
  void Start() override;

  /// Makes `amount` more copies. A tag keeps the template, growth and parent of its first call for when it grows.
  void AddObjectToPool(const std::string& poolTag, GameObject& prefab, int amount, bool canExpandPool,
                       Handle<Transform> parent = {});
  /// Skips entries without a template, a tag or an amount.
  void AddObjectsToPool(std::span<const ObjectToPool> entries, Transform& parent);

  /// The copy that has waited longest, activated; empty for an unknown tag, or when none is left and none may be made.
  Handle<GameObject> GetPooledObject(const std::string& poolTag);
  /// Deactivates the object and queues it, unless it is waiting already.
  void ReturnObjToPool(const std::string& poolTag, Handle<GameObject> object);
  RoutineHandle ReturnObjToPool(const std::string& poolTag, Handle<GameObject> object, float seconds);

  bool CheckIfTagInPool(const std::string& poolTag) const { return pools_.contains(poolTag); }
  int WaitingCount(const std::string& poolTag) const;

private:
  struct Pool {
    Handle<GameObject> prefab;
    bool canExpandPool = false;
    Handle<Transform> parent;
    std::deque<Handle<GameObject>> waiting;
  };

  Routine ReturnAfterTimer(std::string poolTag, Handle<GameObject> object, float seconds);
  void OnSceneUnloaded();

  std::map<std::string, Pool> pools_;
  static inline PerRun<Handle<PoolingManager>> instance_;
};

}  // namespace quorvel
