/*
 * Reuses copies of a template: the first request builds a pool, later ones take an inactive copy
 * or add one. Activating a copy starts its timer, which turns it off again, and being inactive is
 * what marks it as free. Pools are keyed by instance id, so templates with equal names stay apart.
 */
#include "core/services/pool_manager.h"

#include "engine/scene/instantiate.h"

namespace quorvel {

void PoolObject::Describe(TypeBuilder<PoolObject>& type) {
  type.Field("initCount", &PoolObject::initCount);
  type.Field("duration", &PoolObject::duration);
}
QUORVEL_REGISTER(PoolObject);

void PoolObject::OnEnable() {
  CallAfter(duration, [this] { gameObject().SetActive(false); });
}

Handle<GameObject> PoolManager::Pick(Handle<GameObject> prefab, const Vector3& position, const Quaternion& rotation) {
  if (!prefab) return {};
  PoolData& pool = pool_[prefab->InstanceId()];
  if (!pool.prefab) {
    pool.own = Owned<GameObject>(&CopyAsTemplate(*prefab));
    // Switched off before it can gain a `PoolObject`, so that adding one starts no timer on the
    // template.
    pool.own->SetActive(false);
    pool.prefab = pool.own->GetOrAddComponent<PoolObject>();
  }
  if (!pool.container) pool.container = GameObject::Create(prefab->name, transform()).transform();

  const Handle<GameObject> copy = pool.FreeInstance();
  copy->transform().SetParent(pool.container);
  copy->transform().SetPositionAndRotation(position, rotation);
  // Comes last, so that whatever is enabled with the copy sees its new place.
  copy->SetActive(true);
  return copy;
}

Handle<GameObject> PoolManager::PoolData::AddInstance() {
  return instances.emplace_back(Instantiate(prefab->gameObject(), container));
}

Handle<GameObject> PoolManager::PoolData::FreeInstance() {
  if (instances.empty()) {
    for (int i = 0; i < prefab->initCount; ++i) AddInstance();
  }
  // Copies destroyed elsewhere leave empty handles, which `isFree` could not dereference.
  std::erase(instances, Handle<GameObject>());
  const auto isFree = [](Handle<GameObject> copy) { return !copy->ActiveSelf() && !copy->IsDoomed(); };
  const auto found = std::find_if(instances.rbegin(), instances.rend(), isFree);
  // With two copies, both active, a third is made and stays in the pool.
  return found != instances.rend() ? *found : AddInstance();
}
QUORVEL_REGISTER(PoolManager);

}  // namespace quorvel
