/*
 * Opens and closes the player's inventory window and moves the icon that stands for a dragged
 * item. Opening and closing go through `Require`, which tries to make the window if there is none,
 * while `OnDragItem` does nothing without one. Item rows call `OnDragItem` as the drag moves and
 * once more to hide the icon.
 */
#include "inventory/ui/inventory_window.h"

namespace quorvel {

void InventoryUIManager::Describe(TypeBuilder<InventoryUIManager>& type) {
  type.Field("floatingItem", &InventoryUIManager::floatingItem);
  type.Operation("Open", &InventoryUIManager::Open);
  type.Operation("Close", &InventoryUIManager::Close);
}
QUORVEL_REGISTER(InventoryUIManager);

Handle<InventoryUIManager> InventoryUIManager::Require() {
  return RequireInstance({}, &DatabaseInventory::InventorySettings::inventoryUIPrefab);
}

void InventoryUIManager::OpenInventory() {
  if (const auto window = Require()) window->Open();
}

void InventoryUIManager::CloseInventory() {
  if (const auto window = Require()) window->Close();
}

void InventoryUIManager::OnDragItem(Handle<Sprite> sprite, bool dragging, Vector2 pointer) {
  const Handle<Image> icon = Instance() ? Instance()->floatingItem : nullptr;
  if (!icon) return;
  // Has to be read before `SetActive`, so that the layout is rebuilt when the icon appears and not
  // at each movement.
  const bool appears = dragging && !icon->gameObject().ActiveSelf();
  icon->gameObject().SetActive(dragging);
  if (!dragging) return;
  icon->sprite = sprite;
  icon->raycastTarget = false;  // It would hide what the item is dropped on.
  if (appears) icon->GetRectTransform().RebuildLayout();
  icon->GetRectTransform().MoveToScreenPoint(pointer);
}

void InventoryUIManager::Awake() {
  ItemWindow::Awake();
  // Hides an icon that the template left active. The base call comes first because `OnDragItem`
  // finds the window through `Instance()`.
  OnDragItem({}, false);
}

void InventoryUIManager::Open() {
  if (!IsOpen()) Show();
}

void InventoryUIManager::Close() {
  if (IsOpen()) Hide();
}

}  // namespace quorvel
