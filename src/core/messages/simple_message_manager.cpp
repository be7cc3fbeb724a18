/*
 * Builds the message panel once, when the service is created, and from then on changes its text
 * and animator state. Hiding is a delayed call that showing cancels, so messages that follow each
 * other closely keep the panel open.
 */
#include "core/messages/simple_message_manager.h"

#include "core/services/database_general.h"
#include "core/services/event_system_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/text.h"

namespace quorvel {
namespace {

constexpr ParameterId ANIMATOR_HASH_SHOW("Show"), ANIMATOR_HASH_HIDE("Hide"), ANIMATOR_HASH_OPEN("IsOpen");
constexpr float kHideDelay = 0.1f;

}  // namespace

void SimpleMessageManager::OnCreate() {
  EventSystemManager::Require();
  // A prefab set in the database takes precedence over the one in the resources.
  const Handle<GameObject> prefab = DatabaseGeneral::Load()->prefabSimpleMessage;
  const auto panel = Instantiate(prefab ? *prefab : *Resources::Load<GameObject>(CANVAS_ASSET_PATH), transform());
  messageAnimator_ = panel->GetComponentInChildren<Animator>();
  text_ = panel->GetComponentInChildren<Text>();
}

void SimpleMessageManager::ShowText(std::string text, const Color& color) {
  // Without this, a hide still pending from the previous message would close the new one up to 0.1
  // seconds after it appears.
  CancelDelayedCalls();
  if (text_) {
    text_->text = std::move(text);
    text_->color = color;
  }
  // A panel without an animator still gets its text and color; it just has no opening or closing
  // to play.
  if (!messageAnimator_) return;
  messageAnimator_->SetTrigger(ANIMATOR_HASH_SHOW);
  messageAnimator_->SetBool(ANIMATOR_HASH_OPEN, true);
}

void SimpleMessageManager::HideText() {
  CallAfter(kHideDelay, [this] {
    if (!messageAnimator_) return;
    messageAnimator_->SetTrigger(ANIMATOR_HASH_HIDE);
    messageAnimator_->SetBool(ANIMATOR_HASH_OPEN, false);
  });
}
QUORVEL_REGISTER(SimpleMessageManager);

}  // namespace quorvel
