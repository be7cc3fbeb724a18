#pragma once

#include "core/actions/action.h"
#include "core/variables/properties.h"
#include "core/variables/targets.h"

namespace quorvel {

/// An instant action on the object that `target` names. Without that object it does nothing.
class TargetAction : public InstantAction {
public:
  TargetGameObject target;

  static void Describe(TypeBuilder<TargetAction>& type);

  void Perform(Handle<GameObject> invoker) final;

protected:
  explicit TargetAction(GameObjectTarget kind = GameObjectTarget::GameObject) : target(kind) {}

  virtual void PerformOn(GameObject& object, Handle<GameObject> invoker) = 0;
};

/// The object's first component of the type with that class name or full name, or of a type derived from it.
Handle<Component> ComponentNamed(const GameObject& object, std::string_view typeName);

}  // namespace quorvel
