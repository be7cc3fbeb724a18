/*
 * Puts a text bubble on a target and lets it remove itself. `Show` builds and fills the bubble in
 * one call, then gives a coroutine to `CoroutinesManager`, which later plays the closing animation
 * and destroys the object. No list of bubbles is kept, so several can be up at once, each on its
 * own timer.
 */
#include "core/messages/floating_message_manager.h"

#include "core/services/coroutines_manager.h"
#include "core/services/database_general.h"
#include "core/services/event_system_manager.h"
#include "core/services/hooks.h"
#include "engine/animation/animator.h"
#include "engine/animation/look_at_constraint.h"
#include "engine/content/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace quorvel {
namespace {

constexpr std::string_view kDefaultTemplate = "Quorvel/Messages/FloatingMessage";
constexpr ParameterId ANIMATOR_HASH_CLOSE("Close");
constexpr float kClosingTime = 0.3f;

// The hook camera comes first. Without one the canvas takes whatever camera is found, while the
// constraint stays as the prefab has it.
void FaceTheCamera(const GameObject& bubble) {
  if (const auto canvas = bubble.GetComponentInChildren<Canvas>()) {
    canvas->worldCamera = HookCamera::Instance() ? HookCamera::Get<Camera>() : FindComponent<Camera>();
  }
  const auto constraint = bubble.GetComponentInChildren<LookAtConstraint>();
  if (!constraint || !HookCamera::Instance()) return;
  constraint->sources = {{HookCamera::Instance()->transform(), 1}};
  constraint->constraintActive = true;
}

// Closing counts as part of the duration: with 2 seconds, the trigger fires at 1.7 and the object
// goes at 2. The handle is tested after the wait because the bubble may have gone in the meantime.
Routine CloseAfter(Handle<GameObject> bubble, float duration) {
  co_yield RealSeconds(duration - kClosingTime);
  if (const auto animator = bubble ? bubble->GetComponentInChildren<Animator>() : nullptr)
    animator->SetTrigger(ANIMATOR_HASH_CLOSE);
  co_yield RealSeconds(kClosingTime);
  Destroy(bubble);
}

}  // namespace

void FloatingMessageManager::Show(std::string message, const Color& color, Transform& target, const Vector3& offset,
                                  float duration) {
  EventSystemManager::Require();
  const Handle<GameObject> prefab = DatabaseGeneral::Load()->prefabFloatingMessage;
  const auto bubble = Instantiate(prefab ? *prefab : *Resources::Load<GameObject>(kDefaultTemplate), target);
  bubble->transform().SetLocalPosition(offset);
  FaceTheCamera(*bubble);
  if (const auto label = bubble->GetComponentInChildren<Text>()) {
    label->text = std::move(message);
    label->color = color;
  }
  CoroutinesManager::Host(CloseAfter(bubble, duration));
}

}  // namespace quorvel
