/*
 * Shows one of the player's items as a row and turns clicks, hovers and drags on it into inventory
 * actions. `Setup` attaches the listeners once and `UpdateUI` refreshes the look. A drag runs
 * through `OnDragBegin`, `OnDragMove` and `OnDragEnd`, with `dragging_` telling whether it is
 * still valid; `OnDisable` can end it early. On release the target is tried as a drop trigger, a
 * slot, another item and finally a point in the world.
 */
#include "inventory/ui/item_ui.h"

#include "core/services/hooks.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/window/cursor.h"
#include "inventory/scripting/igniter_drop_item.h"
#include "inventory/ui/inventory_window.h"

namespace quorvel {
namespace {

constexpr float kDropHeight = 0.1f;

/// The point of the world under the pointer. A window covers it; a heads-up display does not.
std::optional<Vector3> WorldPoint(const PointerEventData& event, const Canvas* ownCanvas) {
  const GameObject& under = *event.pointerCurrentRaycast.gameObject;
  const Handle<RectTransform> rect = under.GetComponent<RectTransform>();
  // An object without a `RectTransform` is part of the world, so the point that the pointer's
  // raycast found is used as it is.
  if (!rect) return event.pointerCurrentRaycast.worldPosition;

  const Handle<Camera> camera = HookCamera::Get<Camera>();
  // The row's own canvas and module windows block the drop. Other interface elements are looked
  // through, with a ray from the camera that must hit something to give a point.
  if (!camera || rect->RootCanvas() == ownCanvas || under.GetComponentInParent<ModuleWindow>()) return std::nullopt;
  const std::optional<RaycastHit> hit = Physics::Raycast(camera->ScreenPointToRay(event.position));
  return hit ? std::optional(hit->point) : std::nullopt;
}

}  // namespace

void ItemUI::Describe(TypeBuilder<ItemUI>& type) {
  type.Field("color", &ItemUI::color);
  type.Field("containerAmount", &ItemUI::containerAmount);
  type.Field("textAmount", &ItemUI::textAmount);
  type.Field("equipped", &ItemUI::equipped);
  type.Field("eventOnHoverEnter", &ItemUI::eventOnHoverEnter);
  type.Field("eventOnHoverExit", &ItemUI::eventOnHoverExit);
  type.Operation("OnClick", &ItemUI::OnClick);
}
QUORVEL_REGISTER(ItemUI);

void ItemUI::Setup(Item& shown, int amount) {
  UpdateUI(shown, amount);
  // The button is kept even if the template's own calls take the place of this click, because
  // `ShowPair` still needs it.
  button_ = BindButton([this] { OnClick(); });

  EventTrigger& events = *gameObject().GetOrAddComponent<EventTrigger>();
  // The setting is read once for each row; changing it later does not affect rows that are already
  // set up.
  if (DatabaseInventory::Settings().onDragGrabItem) {
    events.On(EventTriggerType::BeginDrag).Listen(*this, &ItemUI::OnDragBegin);
    events.On(EventTriggerType::Drag).Listen(*this, &ItemUI::OnDragMove);
    events.On(EventTriggerType::EndDrag).Listen(*this, &ItemUI::OnDragEnd);
  }
  events.On(EventTriggerType::PointerEnter).Listen(*this, [this] { eventOnHoverEnter.Raise(); });
  events.On(EventTriggerType::PointerExit).Listen(*this, [this] { eventOnHoverExit.Raise(); });
}

void ItemUI::UpdateUI(Item& shown, int amount) {
  item = shown;
  ShowItem();
  if (color) color->color = item->itemColor;
  // Without a text, `containerAmount` also stays as it is, since `ShowAmount` would otherwise
  // switch it by the amount.
  if (textAmount) ShowAmount(amount, textAmount, containerAmount);
  if (equipped) equipped->SetActive(InventoryManager::HasEquiped(HookPlayer::GetGameObject(), item->uuid) > 0);
}

void ItemUI::OnClick() {
  Cursor::ResetImage();
  if (item) InventoryManager::Instance()->ConsumeItem(item->uuid);
}

// A row that goes in the middle of a drag or a hover hears of neither's end.
void ItemUI::OnDisable() {
  EndDragLook();
  // This is raised whether or not the pointer was over the row, so listeners must accept an exit
  // without an enter.
  eventOnHoverExit.Raise();
}

void ItemUI::OnDragBegin(const PointerEventData& event) {
  // Has to be set before the call to `OnDragMove` below, which returns at once when no drag is on.
  dragging_ = true;
  const DatabaseInventory::InventorySettings& settings = DatabaseInventory::Settings();
  if (const Handle<Texture2D> cursor = settings.cursorDrag) {
    Cursor::SetImage(cursor->Pixels(), cursor->Width(), settings.cursorDragHotspot);
  }
  OnDragMove(event);
}

void ItemUI::OnDragMove(const PointerEventData& event) {
  if (!dragging_) return;
  // An item without a sprite gets no floating icon, but the rows under the pointer are still
  // paired.
  if (item->sprite) InventoryUIManager::OnDragItem(item->sprite, true, event.position);
  const Handle<GameObject> under = event.pointerCurrentRaycast.gameObject;
  ShowPair(under ? under->GetComponentInParent<ItemUI>() : nullptr);
}

void ItemUI::ShowPair(Handle<ItemUI> other) {
  // The former partner is released before the new one is pressed, so crossing from one row to the
  // next does not leave both pressed.
  if (pairedButton_) pairedButton_->ShowPressed(false);
  pairedButton_ = other ? other->button_ : nullptr;
  if (pairedButton_) pairedButton_->ShowPressed(true);
  if (button_) button_->ShowPressed(static_cast<bool>(other));
}

void ItemUI::EndDragLook() {
  // Both `OnDragEnd` and `OnDisable` come here. The first call clears the flag and does the work;
  // a second one returns, so it does not reset the cursor or the icon again.
  if (!std::exchange(dragging_, false)) return;
  if (DatabaseInventory::Settings().cursorDrag) Cursor::ResetImage();
  InventoryUIManager::OnDragItem({}, false);
  ShowPair({});
}

void ItemUI::OnDragEnd(const PointerEventData& event) {
  // Has to be read before `EndDragLook` clears `dragging_`. If `OnDisable` has already ended the
  // drag, the target is null and nothing is dropped.
  const Handle<GameObject> under = dragging_ ? event.pointerCurrentRaycast.gameObject : nullptr;
  EndDragLook();
  if (!under || under->Notify<IgniterDropItem>([&](IgniterDropItem& source) { source.OnDrop(*item); })) return;

  if (const auto slot = under->GetComponentInParent<EquipSlotUI>()) {
    slot->OnDrop(*item);
  } else if (const auto other = under->GetComponentInParent<ItemUI>()) {
    // A release over the row itself, or over another while combining is switched off, ends here
    // and does not go on to drop the item in the world.
    if (other->item && other->item != item && DatabaseInventory::Settings().dragItemsToCombine) {
      InventoryManager::Instance()->UseRecipe(item->uuid, other->item->uuid);
    }
  } else {
    DropInWorld(event);
  }
}

void ItemUI::DropInWorld(const PointerEventData& event) {
  const DatabaseInventory::InventorySettings& settings = DatabaseInventory::Settings();
  const Handle<Transform> player = HookPlayer::Get<Transform>();
  if (!settings.canDropItems || !item->prefab || !player) return;
  const std::optional<Vector3> hit = WorldPoint(event, GetComponent<RectTransform>()->RootCanvas());
  // The order protects the item: no unit is taken unless there is a point to put it, and nothing
  // is created below unless a unit was taken.
  if (!hit || InventoryManager::Instance()->SubstractItemFromInventory(item->uuid) == 0) return;
  // The item lands on the line from the player to the raised point. With a limit of 2, a point 5
  // away is cut back to 2 from the player, while one 1.5 away is reached.
  const Vector3 point = MoveTowards(player->Position(), *hit + kUp * kDropHeight, settings.dropItemMaxDistance);
  Instantiate(*item->prefab, point, kIdentity);
}

}  // namespace quorvel
