/*
 * Connects event sources to the conditions and actions they start. OnLoaded binds all igniters and
 * switches them off, then Awake enables the one for the current platform or adds a default. The
 * chosen igniter later leads to Execute, which checks the gates, raises onExecute and runs the
 * items in order.
 */
#include "core/triggers/trigger.h"

#include "core/services/event_system_manager.h"
#include "core/services/hooks.h"
#include "engine/base/depth_guard.h"
#include "engine/input/input.h"
#include "engine/scene/instantiate.h"

namespace quorvel {
namespace {

// An item on a template is instantiated at the given pose; one already in the scene is returned as
// it is. An empty handle passes through, so the caller skips it.
template <class T>
Handle<T> InScene(Handle<T> item, const Transform& at) {
  return item && item->gameObject().IsTemplate() ? Instantiate(*item, at.Position(), at.Rotation()) : item;
}

}  // namespace

void Trigger::Item::Describe(TypeBuilder<Item>& type) {
  type.Field("option", &Item::option);
  type.Field("conditions", &Item::conditions);
  type.Field("actions", &Item::actions);
  type.ShortForm([](Item& item, const Json& json, Reader&) {
    if (json.IsNull()) return true;
    // With "actions" given and "option" left out, the item is switched to Actions, since the
    // default of Conditions would ignore them.
    if (!json.Find("actions") || json.Find("option")) return false;
    if (json.Find("conditions")) throw Error("an item runs either its \"conditions\" or its \"actions\"");
    item.option = ItemOpts::Actions;
    return false;
  });
}

void Trigger::Describe(TypeBuilder<Trigger>& type) {
  type.Field("igniters", &Trigger::igniters);
  type.Field("items", &Trigger::items);
  type.Field("minDistance", &Trigger::minDistance);
  type.Field("minDistanceToPlayer", &Trigger::minDistanceToPlayer);
  type.Field("onExecute", &Trigger::onExecute);
  type.Operation("Execute", static_cast<void (Trigger::*)()>(&Trigger::Execute));
}
QUORVEL_REGISTER(Trigger);

void Trigger::OnLoaded(const LoadInfo&) {
  for (const auto& [platform, igniter] : igniters) {
    if (!igniter) continue;
    igniter->Setup(*this);
    // All start disabled, so that an igniter meant for another platform cannot fire.
    igniter->SetEnabled(false);
  }
}

void Trigger::Awake() {
  EventSystemManager::Require();
  const Handle<Igniter>* source = igniters.Find(Input::IsMobile() ? Platforms::Mobile : Platforms::Desktop);
  // Only a missing entry leads to the fallback. A platform entry with an empty handle counts as
  // found, so neither the general igniter nor the default one is used.
  if (!source) source = igniters.Find(ALL_PLATFORMS_KEY);
  if (!source) {
    // Entered in the table, so that a copy of this object does not get a second one.
    igniters[ALL_PLATFORMS_KEY] = gameObject().AddComponent<IgniterStart>([&](Igniter& start) { start.Setup(*this); });
  } else if (*source) {
    (*source)->SetEnabled(true);
  }
}

bool Trigger::IsPlayerTooFar() const {
  const Handle<GameObject> player = HookPlayer::GetGameObject();
  // Without a player the distance is no obstacle. At exactly minDistanceToPlayer the trigger still
  // runs.
  return player && Distance(player->transform().Position(), transform().Position()) > minDistanceToPlayer;
}

void Trigger::Execute(Handle<GameObject> target, const Parameters& parameters) {
  if (!IsActiveAndEnabled() || (minDistance && IsPlayerTooFar())) return;
  const DepthGuard guard("triggers");
  if (!guard) return;

  onExecute.Raise(target);
  // Index and size are read anew in each pass, so a run that changes the list leaves no dangling
  // iterator.
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].option == ItemOpts::Conditions) {
      if (const auto conditions = InScene(items[i].conditions, transform())) conditions->Interact(target, parameters);
    } else if (const auto actions = InScene(items[i].actions, transform())) {
      actions->Execute(target, parameters);
    }
  }
}

}  // namespace quorvel
