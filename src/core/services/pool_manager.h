#pragma once

#include "core/services/singleton.h"

namespace quorvel {

/// On a pooled template: each copy goes back to its pool by deactivating itself.
class PoolObject final : public Component {
public:
  static constexpr int INIT_COUNT = 20;
  static constexpr float DURATION = 10;

  int initCount = INIT_COUNT;  ///< Copies made when the pool is built.
  float duration = DURATION;   ///< Seconds of game time for which a copy stays active.

  static void Describe(TypeBuilder<PoolObject>& type);

  void OnEnable() override;
  void OnDisable() override { CancelDelayedCalls(); }
};

/// Hands out copies of templates again and again, in place of making and destroying them.
class PoolManager final : public Singleton<PoolManager> {
public:
  /// A copy, placed and then activated; empty without a template. The pool makes its copies from a template of its
  /// own, taken from `prefab` when the pool is built, which has a `PoolObject` when `prefab` has none: `prefab`
  /// itself is left as it is, for every scene that places it.
  Handle<GameObject> Pick(Handle<GameObject> prefab, const Vector3& position = {}, const Quaternion& rotation = {});

private:
  struct PoolData {
    Owned<GameObject> own;  // The pool's inactive template.
    Handle<PoolObject> prefab;
    Handle<Transform> container;
    std::vector<Handle<GameObject>> instances;

    Handle<GameObject> FreeInstance();
    Handle<GameObject> AddInstance();
  };

  std::map<int, PoolData> pool_;  // By the template's instance id.
};

}  // namespace quorvel
