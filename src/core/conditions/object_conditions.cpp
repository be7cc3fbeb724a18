/*
 * Answers questions about objects, components and scenes. Conditions with a target look it up for
 * the invoker on every check, so one instance can answer differently for different invokers. A
 * target or component that is missing counts as a failure, except in ConditionRigidbody, which
 * passes without a target.
 */
#include "core/conditions/condition.h"
#include "core/variables/properties.h"
#include "core/variables/targets.h"
#include "engine/content/scenes.h"
#include "engine/physics/rigidbody.h"

namespace quorvel {

/// False for a missing target, whatever `isActive` says.
class ConditionActiveObject final : public ICondition {
public:
  TargetGameObject target;
  BoolProperty isActive = true;

  static void Describe(TypeBuilder<ConditionActiveObject>& type) {
    type.Field("target", &ConditionActiveObject::target);
    type.Field("isActive", &ConditionActiveObject::isActive);
  }

  bool Check(Handle<GameObject> invoker) override {
    const Handle<GameObject> object = target.GetGameObject(invoker);
    // Compares rather than tests, so isActive set to false asks for an inactive object: false ==
    // false passes. The property is not read when the object is missing.
    return object && object->ActiveInHierarchy() == isActive.GetValue(invoker);
  }
};
QUORVEL_REGISTER(ConditionActiveObject);

class ConditionExistsObject final : public ICondition {
public:
  TargetGameObject target;

  static void Describe(TypeBuilder<ConditionExistsObject>& type) {
    type.Field("target", &ConditionExistsObject::target);
  }

  bool Check(Handle<GameObject> invoker) override { return static_cast<bool>(target.GetGameObject(invoker)); }
};
QUORVEL_REGISTER(ConditionExistsObject);

class ConditionTag final : public ICondition {
public:
  TargetGameObject targetGameObject;
  std::string conditionTag;

  static void Describe(TypeBuilder<ConditionTag>& type) {
    type.Field("targetGameObject", &ConditionTag::targetGameObject);
    type.Field("conditionTag", &ConditionTag::conditionTag);
  }

  bool Check(Handle<GameObject> invoker) override {
    const Handle<GameObject> object = targetGameObject.GetGameObject(invoker);
    // The tags must be equal character for character; an empty conditionTag matches an object
    // whose tag is empty.
    return object && object->tag == conditionTag;
  }
};
QUORVEL_REGISTER(ConditionTag);

class ConditionEnabledComponent final : public ICondition {
public:
  enum class CheckStatus { IsEnabled, IsDisabled };

  Handle<Component> component;  ///< Name it by its own `$id`.
  CheckStatus state = CheckStatus::IsEnabled;

  static void Describe(TypeBuilder<ConditionEnabledComponent>& type) {
    type.Field("component", &ConditionEnabledComponent::component);
    type.Field("state", &ConditionEnabledComponent::state);
  }

  bool Check(Handle<GameObject>) override {
    // IsDisabled is no test for absence: a missing component fails in both states. With IsDisabled
    // the right side is false, so a component that is not active and enabled gives false == false
    // and passes.
    return component && component->IsActiveAndEnabled() == (state == CheckStatus::IsEnabled);
  }
};
QUORVEL_REGISTER(ConditionEnabledComponent);

/// True for a missing target, and false for one without a body.
class ConditionRigidbody final : public ICondition {
public:
  enum class Condition { IsKinematic, IsSleeping };

  TargetGameObject target;
  Condition condition = Condition::IsKinematic;

  static void Describe(TypeBuilder<ConditionRigidbody>& type) {
    type.Field("target", &ConditionRigidbody::target);
    type.Field("condition", &ConditionRigidbody::condition);
  }

  bool Check(Handle<GameObject> invoker) override {
    const Handle<GameObject> object = target.GetGameObject(invoker);
    if (!object) return true;
    const Handle<Rigidbody> body = object->GetComponent<Rigidbody>();
    // The body is tested first, since both questions are read through it.
    return body && (condition == Condition::IsKinematic ? body->isKinematic : body->IsSleeping());
  }
};
QUORVEL_REGISTER(ConditionRigidbody);

class ConditionSceneLoaded final : public ICondition {
public:
  std::string sceneName;

  static void Describe(TypeBuilder<ConditionSceneLoaded>& type) {
    type.Field("sceneName", &ConditionSceneLoaded::sceneName);
  }

  // The name is looked up anew at each check, and the invoker plays no part.
  bool Check(Handle<GameObject>) override { return Scenes::Find(sceneName) != nullptr; }
};
QUORVEL_REGISTER(ConditionSceneLoaded);

}  // namespace quorvel
