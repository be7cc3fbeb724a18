/*
 * Describes the fields of the inventory database and gives the rest of the game its rules through
 * Settings. The catalogue and the rules are described separately, and the database then takes them
 * in as two fields.
 */
#include "inventory/database_inventory.h"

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
  // Built once, on the first call that gets here, and kept for the whole run, so a reference to it
  // stays valid.
  static const InventorySettings defaults;
  const std::optional<InventorySettings>& authored = Load().inventorySettings;
  // Callers cannot tell the two apart: with no authored rules they read a drop distance of 2 and a
  // weight limit that is off. Code that must know whether rules were authored has to look at
  // inventorySettings itself.
  return authored ? *authored : defaults;
}

}  // namespace quorvel
