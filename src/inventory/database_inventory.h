#pragma once

#include "core/services/database.h"
#include "core/variables/properties.h"
#include "inventory/item.h"

namespace quorvel {

/// The inventory windows and their rules. Outside `DatabaseInventory`, so that clang sees its defaults while it reads
/// the database.
struct InventoryRules {
  Handle<GameObject> merchantUIPrefab;
  Handle<GameObject> containerUIPrefab;
  Handle<GameObject> inventoryUIPrefab;
  bool onDragGrabItem = true;  ///< Item rows can be dragged.
  Handle<Texture2D> cursorDrag;
  Vector2 cursorDragHotspot;
  bool dragItemsToCombine = true;
  bool pauseTimeOnUI = false;
  bool canDropItems = true;
  float dropItemMaxDistance = 2;  ///< Metres from the player.
  bool limitInventoryWeight = false;
  NumberProperty maxInventoryWeight = 100;  ///< Read for the player.

  static void Describe(TypeBuilder<InventoryRules>& type);
};

class DatabaseInventory final : public IDatabase {
public:
  struct InventoryCatalogue {
    std::vector<Handle<Item>> items;
    std::vector<Handle<Recipe>> recipes;
    std::array<ItemType, ItemType::MAX> itemTypes;

    static void Describe(TypeBuilder<InventoryCatalogue>& type);
  };

  using InventorySettings = InventoryRules;

  InventoryCatalogue inventoryCatalogue;
  std::optional<InventorySettings> inventorySettings = InventorySettings();  ///< Without them no window opens.

  static void Describe(TypeBuilder<DatabaseInventory>& type);

  static DatabaseInventory& Load() { return *LoadDatabase<DatabaseInventory>(); }
  /// The game's settings, or the defaults where it has none.
  static const InventorySettings& Settings();
};

}  // namespace quorvel
