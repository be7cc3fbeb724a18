#pragma once

#include "engine/ui/image.h"
#include "inventory/ui/item_window.h"

namespace quorvel {

/// The frame around the views of the player's items. The views follow the inventory by themselves.
class InventoryUIManager final : public ItemWindow<InventoryUIManager> {
public:
  static constexpr int TIME_LAYER = 200;
  static constexpr std::string_view DEFAULT_UI_PATH = "Quorvel/Inventory/InventoryRPG";

  Handle<Image> floatingItem;  ///< Follows the pointer that drags an item.

  InventoryUIManager() : ItemWindow("inventoryRoot") {}
  static void Describe(TypeBuilder<InventoryUIManager>& type);

  static void OpenInventory();
  static void CloseInventory();
  /// `pointer` is a point of the screen.
  static void OnDragItem(Handle<Sprite> sprite, bool dragging, Vector2 pointer = {});

  void Open();
  void Close();

  void Awake() override;

private:
  static Handle<InventoryUIManager> Require();
};

}  // namespace quorvel
