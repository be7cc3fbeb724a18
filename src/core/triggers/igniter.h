#pragma once

#include "core/actions/parameters.h"
#include "engine/scene/transform.h"

namespace quorvel {

class Trigger;

/// A trigger source: it watches one kind of event and sets its trigger off. It stays disabled until the trigger picks
/// it.
class Igniter : public Component {
public:
  Handle<Trigger> trigger;

  static void Describe(TypeBuilder<Igniter>& type);

  void Setup(Trigger& owner);

  /// Without a target, the source's own object is the invoker.
  virtual void ExecuteTrigger(Handle<GameObject> target);
  void ExecuteTrigger() { ExecuteTrigger({}); }
  void ExecuteTrigger(Handle<GameObject> target, const Parameters& parameters);

protected:
  Igniter() = default;

  /// Whether the collider lies on the player's own object; its parents do not count.
  static bool IsColliderPlayer(const Component& collider);
};

/// Fires once, when it starts. A trigger without a source gives itself one of these.
class IgniterStart final : public Igniter {
public:
  void Start() override { ExecuteTrigger(gameObject()); }
};

}  // namespace quorvel
