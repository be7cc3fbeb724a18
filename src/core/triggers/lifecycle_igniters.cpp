/*
 * Turns enabling, visibility changes, direct calls and named events into ExecuteTrigger. The
 * lifecycle and visibility sources forward their callback as it comes. The two that receive an
 * invoker store it before they run the trigger, so that whatever it starts can already read it.
 */
#include "core/services/event_dispatch_manager.h"
#include "core/triggers/igniter.h"
#include "core/variables/properties.h"
#include "engine/render/visibility.h"

namespace quorvel {

class IgniterOnEnable final : public Igniter {
public:
  void OnEnable() override { ExecuteTrigger(); }
};
QUORVEL_REGISTER(IgniterOnEnable);

class IgniterOnDisable final : public Igniter {
public:
  void OnDisable() override { ExecuteTrigger(); }
};
QUORVEL_REGISTER(IgniterOnDisable);

class IgniterVisible final : public Igniter, public IVisibilityListener {
public:
  void OnBecameVisible() override { ExecuteTrigger(); }
};
QUORVEL_REGISTER(IgniterVisible);

class IgniterInvisible final : public Igniter, public IVisibilityListener {
public:
  void OnBecameInvisible() override { ExecuteTrigger(); }
};
QUORVEL_REGISTER(IgniterInvisible);

/// Watches nothing: it fires when a scene event calls its `ExecuteTrigger`.
class IgniterInvoke final : public Igniter {
public:
  VariableProperty storeInvoker;

  static void Describe(TypeBuilder<IgniterInvoke>& type) { type.Field("storeInvoker", &IgniterInvoke::storeInvoker); }

  // Overrides the base's entry point, so the invoker is stored on the way in. An empty target
  // still fires but leaves the previously stored object in place.
  void ExecuteTrigger(Handle<GameObject> target) override {
    if (target) storeInvoker.Set(target);
    Igniter::ExecuteTrigger(target);
  }
};
QUORVEL_REGISTER(IgniterInvoke);

class IgniterEventReceive final : public Igniter {
public:
  std::string eventName = "my-event";
  VariableProperty storeInvoker;

  static void Describe(TypeBuilder<IgniterEventReceive>& type) {
    type.Field("eventName", &IgniterEventReceive::eventName);
    type.Field("storeInvoker", &IgniterEventReceive::storeInvoker);
  }

  void Start() override {
    EventDispatchManager::Instance()->Subscribe(eventName, *this, [this](Handle<GameObject> invoker) {
      // The first argument is the value to store, the second the invoker for which the property is
      // resolved; here both are the same object.
      storeInvoker.Set(invoker, invoker);
      ExecuteTrigger(invoker);
    });
  }
};
QUORVEL_REGISTER(IgniterEventReceive);

}  // namespace quorvel
