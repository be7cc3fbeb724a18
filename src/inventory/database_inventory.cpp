#include "inventory/database_inventory.h"

#include "engine/base/utf8.h"

namespace quorvel {

void DatabaseInventory::InventoryCatalogue::Describe(TypeBuilder<InventoryCatalogue>& type) {
  type.Field("items", &InventoryCatalogue::items);
  type.Field("recipes", &InventoryCatalogue::recipes);
  type.Field("itemTypes", &InventoryCatalogue::itemTypes);
}

void InventoryRules::Describe(TypeBuilder<InventoryRules>& type) {
  type.Field("merchantUIPrefab", &InventoryRules::merchantUIPrefab);
  type.Field("containerUIPrefab", &InventoryRules::containerUIPrefab);
  type.Field("inventoryUIPrefab", &InventoryRules::inventoryUIPrefab);
  type.Field("onDragGrabItem", &InventoryRules::onDragGrabItem);
  type.Field("cursorDrag", &InventoryRules::cursorDrag);
  type.Field("cursorDragHotspot", &InventoryRules::cursorDragHotspot);
  type.Field("dragItemsToCombine", &InventoryRules::dragItemsToCombine);
  type.Field("pauseTimeOnUI", &InventoryRules::pauseTimeOnUI);
  type.Field("canDropItems", &InventoryRules::canDropItems);
  type.Field("dropItemMaxDistance", &InventoryRules::dropItemMaxDistance);
  type.Field("limitInventoryWeight", &InventoryRules::limitInventoryWeight);
  type.Field("maxInventoryWeight", &InventoryRules::maxInventoryWeight);
}

void DatabaseInventory::Describe(TypeBuilder<DatabaseInventory>& type) {
  type.Field("inventoryCatalogue", &DatabaseInventory::inventoryCatalogue);
  type.Field("inventorySettings", &DatabaseInventory::inventorySettings);
}
QUORVEL_REGISTER(DatabaseInventory);

const DatabaseInventory::InventorySettings& DatabaseInventory::Settings() {
  static const InventorySettings defaults;
  const std::optional<InventorySettings>& authored = Load().inventorySettings;
  return authored ? *authored : defaults;
}

std::vector<int> DatabaseInventory::GetItemSuggestions(std::string_view hint) const {
  const auto holdsHint = [wanted = ToLower(hint)](const LocString& text) {
    return ToLower(text.content).find(wanted) != std::string::npos;
  };
  std::vector<int> positions;
  for (int i = 0; i < std::ssize(inventoryCatalogue.items); ++i) {
    const Handle<Item> item = inventoryCatalogue.items[i];
    if (item && (holdsHint(item->itemName) || holdsHint(item->itemDescription))) positions.push_back(i);
  }
  return positions;
}

std::vector<std::string> DatabaseInventory::GetItemTypesNames() const {
  std::vector<std::string> names;
  for (const ItemType& type : inventoryCatalogue.itemTypes) names.push_back(type.name.GetText());
  return names;
}

std::vector<std::string> DatabaseInventory::GetItemTypesIDs() const {
  std::vector<std::string> ids;
  for (const ItemType& type : inventoryCatalogue.itemTypes) ids.push_back(type.id + "/" + type.name.content);
  return ids;
}

}  // namespace quorvel
