/*
 * Binds a service to one already in an open scene, or else makes an object for it.
 */
#include "core/services/singleton.h"

namespace quorvel {

void SingletonBase::FindOrCreate(const TypeInfo& type, ObjectHandle& instance) {
  const auto isService = [&](void* component) { return Cast(*static_cast<Component*>(component), type.GetKind()); };
  FindObject([&](GameObject& object) {
    instance = ObjectHandle(static_cast<Component*>(object.Find(kindOf<Component>, isService)));
    return static_cast<bool>(instance);
  });
  if (instance) return;

  GameObject& object = GameObject::Create(fmt::format("{}(singleton)", type.fullName));
  // `instance` is set while the component is being added, so that code which asks for the service
  // during its creation gets this one, not a second.
  auto& service = static_cast<SingletonBase&>(
      object.AddComponent(type, [&](Component& added) { instance = ObjectHandle(&added); }));
  if (service.ShouldNotDestroyOnLoad()) DontDestroyOnLoad(object);
  Guarded(service, [&] { service.OnCreate(); });
}

}  // namespace quorvel
