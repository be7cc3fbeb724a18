/*
 * Passes an event from a source on to its trigger and settles who the invoker is.
 */
#include "core/triggers/igniter.h"

#include "core/services/hooks.h"
#include "core/triggers/trigger.h"

namespace quorvel {

void Igniter::Describe(TypeBuilder<Igniter>& type) {
  type.Field("trigger", &Igniter::trigger);
  type.Operation("ExecuteTrigger", static_cast<void (Igniter::*)()>(&Igniter::ExecuteTrigger));
  type.Operation("ExecuteTrigger", static_cast<void (Igniter::*)(Handle<GameObject>)>(&Igniter::ExecuteTrigger));
}
QUORVEL_REGISTER(Igniter);
QUORVEL_REGISTER(IgniterStart);

void Igniter::Setup(Trigger& owner) { trigger = owner; }

// An override of this one also catches the call without a target; the overload with parameters is
// not virtual and does the work.
void Igniter::ExecuteTrigger(Handle<GameObject> target) { ExecuteTrigger(target, {}); }

void Igniter::ExecuteTrigger(Handle<GameObject> target, const Parameters& parameters) {
  if (trigger) trigger->Execute(target ? target : gameObject(), parameters);
}

bool Igniter::IsColliderPlayer(const Component& collider) {
  // Without a player hook the left side is empty, so the answer is false.
  return HookPlayer::GetGameObject() == &collider.gameObject();
}

}  // namespace quorvel
