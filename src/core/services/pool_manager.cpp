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

Handle<GameObject> PoolManager::Pick(Handle<GameObject> prefab) {
  return prefab ? Pick(prefab->GetOrAddComponent<PoolObject>()) : nullptr;
}

Handle<GameObject> PoolManager::Pick(Handle<PoolObject> prefab) {
  if (!prefab) return {};
  PoolData& pool = pool_[prefab->InstanceId()];
  pool.prefab = prefab;
  if (!pool.container) pool.container = GameObject::Create(prefab->gameObject().name, transform()).transform();
  return pool.Get();
}

Handle<GameObject> PoolManager::PoolData::AddInstance() {
  prefab->gameObject().SetActive(false);
  return instances.emplace_back(Instantiate(prefab->gameObject(), container));
}

Handle<GameObject> PoolManager::PoolData::Get() {
  if (instances.empty()) {
    for (int i = 0; i < prefab->initCount; ++i) AddInstance();
  }
  std::erase(instances, Handle<GameObject>());
  const auto isFree = [](Handle<GameObject> copy) { return !copy->ActiveSelf() && !copy->IsDoomed(); };
  const auto found = std::find_if(instances.rbegin(), instances.rend(), isFree);
  const Handle<GameObject> copy = found != instances.rend() ? *found : AddInstance();
  copy->transform().SetParent(container);
  copy->SetActive(true);
  return copy;
}
QUORVEL_REGISTER(PoolManager);

}  // namespace quorvel
