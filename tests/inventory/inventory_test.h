/*
 * Gives the inventory tests a shared catalogue, a merchant's wares and a scene with a player and a
 * chest. The constructor writes the content files, `Begin` loads the scene, and the short static
 * helpers reach the manager, its items and its settings. A test that needs other content writes
 * its file before the scene is loaded.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/actions/actions.h"
#include "core/save/save_load_manager.h"
#include "inventory/database_inventory.h"
#include "inventory/inventory_manager.h"
#include "support/game_test.h"

namespace quorvel {

/// A small catalogue, which "Db#id" in a scene's text refers to. The items' actions write info lines.
class InventoryTest : public GameTest {
protected:
  // The values equal the `uuid` of the items in the catalogue below, so the two have to change
  // together.
  enum Id { kWood = 1, kNail, kPotion, kSword, kRobe, kRing, kRelic };
  static constexpr int kMost = std::numeric_limits<int>::max();

  InventoryTest() {
    // The odd values are there for the limits: nails stack up to the largest `int`, relics have a
    // stack of 0, a ring uses the type numbers 30 and 31 at the top of a 32-bit mask, and a robe
    // fills both of its types. The waits of one second keep a potion or the sword recipe busy.
    // Amounts left out of the second recipe count as one each.
    WriteFile("Quorvel/Databases/DatabaseInventory.json", R"({ "$type": "DatabaseInventory",
      "inventorySettings": { "pauseTimeOnUI": true },
      "inventoryCatalogue": {
        "items": [
          { "$id": "wood", "uuid": 1, "itemName": "Wood", "price": 15, "weight": 4, "itemTypes": [5], "prefab": "Log" },
          { "$id": "nail", "uuid": 2, "itemName": "Nail", "price": 10, "maxStack": 2147483647, "itemTypes": [5] },
          { "$id": "potion", "uuid": 3, "itemName": "Potion", "price": 7, "maxStack": 2, "itemTypes": [4],
            "actionsOnClick": [{ "$type": "ActionWait", "waitTime": 1 }] },
          { "$id": "sword", "uuid": 4, "itemName": "Sword", "equipable": true, "itemTypes": [0, 2],
            "actionsOnEquip": [{ "$type": "ActionDebugMessage", "message": "sword on" }] },
          { "$id": "robe", "uuid": 5, "equipable": true, "fillAllTypes": true, "itemTypes": [2, 3],
            "actionsOnUnequip": [{ "$type": "ActionDebugMessage", "message": "robe off" }] },
          { "$id": "ring", "uuid": 6, "equipable": true, "itemTypes": [30, 31] },
          { "$id": "relic", "uuid": 7, "itemName": "Relic", "maxStack": 0 }],
        "recipes": [
          { "itemToCombineA": "#wood", "amountA": 2, "itemToCombineB": "#nail", "amountB": 5, "actionsList": [
            { "$type": "ActionInventoryItem", "itemHolder": "#sword" }, { "$type": "ActionWait", "waitTime": 1 }] },
          { "itemToCombineA": "#nail", "itemToCombineB": "#nail" }] } })");
    WriteFile("Log.json", R"({ "name": "Log" })");
    WriteFile("Shop.json", Expand(R"({ "$type": "Merchant", "uuid": "shop", "purchasePercent": 1.5, "warehouse": {
      "wares": [{ "item": "Db#wood", "limitAmount": true }, { "item": "Db#nail" },
                { "item": "Db#potion", "limitAmount": true, "maxAmount": 5 }] } })"));
  }

  static std::string Expand(std::string text) {
    // Only the two letters after the quote are replaced, so "Db#wood" becomes the full path
    // followed by "#wood". The result no longer matches the search, which ends the loop.
    for (size_t at; (at = text.find("\"Db#")) != text.npos;)
      text.replace(at + 1, 2, "Quorvel/Databases/DatabaseInventory");
    return text;
  }

  /// A player, a chest with five potions and three wood, and `more`.
  void Begin(std::string more = "{}") {
    // The chest lists potions twice, 3 and 2, which add up to 5. The text ends with a comma, so
    // `more` must hold at least one object; the default is an empty one.
    LoadScene(Expand(R"(
      { "name": "Player", "components": [{ "$type": "HookPlayer" }, { "$type": "PlayerEquipment" }] },
      { "name": "Chest", "components": [{ "$type": "Container", "initItems": [
        { "item": "Db#potion", "amount": 3 }, { "item": "Db#wood", "amount": 3 },
        { "item": "Db#potion", "amount": 2 }] }] },)" +
                     more));
    Step();
  }

  static InventoryManager& Bag() { return *InventoryManager::Instance(); }
  static int Held(int uuid) { return Bag().GetInventoryAmountOfItem(uuid); }
  // This is the catalogue's own item, not a copy, so a test can change its weight for the code
  // under test.
  static Item& ItemOf(int uuid) { return *Bag().FindItem(uuid); }
  static DatabaseInventory::InventorySettings& Settings() { return *DatabaseInventory::Load().inventorySettings; }

  void Load() {
    bool loaded = false;
    SaveLoadManager::Instance()->Load(0, [&] { loaded = true; });
    // A failed `ASSERT_TRUE` leaves only this function, and the calling test goes on.
    ASSERT_TRUE(StepUntil([&] { return loaded; }));
  }
};

}  // namespace quorvel
