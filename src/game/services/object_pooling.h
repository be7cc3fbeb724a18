#pragma once

#include "core/services/singleton.h"

namespace quorvel {

/// Reuses copies of any template without being set up. Its copies go with their scene.
class ObjectPooling final : public Singleton<ObjectPooling> {
public:
  /// An active copy, which has its pose before it is enabled.
  Handle<GameObject> Spawn(const GameObject& prefab, const Vector3& position, const Quaternion& rotation);
  /// Takes a copy back after `delay` seconds, or at once. What it did not spawn is destroyed.
  void Despawn(Handle<GameObject> object, float delay = 0);

private:
  struct Copy {
    Handle<GameObject> object;
    int prefabId = 0;
    bool isOut = true;
    RoutineHandle timer;
  };

  std::vector<Copy> copies_;
};

}  // namespace quorvel
