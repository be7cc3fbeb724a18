/*
 * Hands out copies of templates and takes them back for reuse, matching them by the template's
 * instance ID.
 */
#include "game/services/object_pooling.h"

#include "engine/scene/instantiate.h"

namespace quorvel {

QUORVEL_REGISTER(ObjectPooling);

Handle<GameObject> ObjectPooling::Spawn(const GameObject& prefab, const Vector3& position, const Quaternion& rotation) {
  // Drops copies that were destroyed elsewhere, so the idle one found below still has its object.
  std::erase_if(copies_, [](const Copy& copy) { return !copy.object; });
  const auto idle = std::find_if(copies_.begin(), copies_.end(),
                                 [&](const Copy& copy) { return !copy.isOut && copy.prefabId == prefab.InstanceId(); });
  Handle<GameObject> object;
  if (idle != copies_.end()) {
    idle->isOut = true;
    object = idle->object;
    object->transform().SetPositionAndRotation(position, rotation);
  } else {
    object = Instantiate(prefab, position, rotation);
    copies_.push_back({object, prefab.InstanceId(), true, {}});
  }
  object->SetActive(true);
  return object;
}

void ObjectPooling::Despawn(Handle<GameObject> object, float delay) {
  if (!object) return;
  const auto copy = std::find_if(copies_.begin(), copies_.end(), [&](const Copy& c) { return c.object == object; });
  if (copy == copies_.end()) return Destroy(object, delay);
  // A second return of the same copy does nothing.
  if (!copy->isOut) return;

  // The latest call wins: a return due in 5 seconds is dropped when another asks for 1. The timer
  // calls back without a delay and so takes the branch below.
  copy->timer.Stop();
  if (delay > 0) {
    copy->timer = CallAfter(delay, [this, object] { Despawn(object); });
  } else {
    copy->isOut = false;
    object->SetActive(false);
  }
}

}  // namespace quorvel
