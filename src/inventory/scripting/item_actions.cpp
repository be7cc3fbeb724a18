/*
 * Scripted actions that change the player's items and money, trade, combine, place an item in the
 * world, and equip or unequip a character. They hold settings only and pass the work to
 * InventoryManager, except for placing, which instantiates the item's prefab directly. An unset
 * item mostly ends an action quietly, while the equipment actions log an error if no character is
 * found.
 */
#include "core/variables/targets.h"
#include "engine/scene/instantiate.h"
#include "inventory/inventory_manager.h"

namespace quorvel {
namespace {

class ActionInventoryItem final : public InstantAction {
public:
  enum class ITEM_ACTION { Add, Substract, Consume };

  ITEM_ACTION operation = ITEM_ACTION::Add;
  ItemHolder itemHolder;
  int amount = 1;  ///< `Consume` always uses one.

  static void Describe(TypeBuilder<ActionInventoryItem>& type) {
    type.Field("operation", &ActionInventoryItem::operation);
    type.Field("itemHolder", &ActionInventoryItem::itemHolder);
    type.Field("amount", &ActionInventoryItem::amount);
  }

  void Perform(Handle<GameObject>) override {
    // Covers all three operations, since each reads the uuid through the holder.
    if (!itemHolder) return;
    InventoryManager& inventory = *InventoryManager::Instance();
    // AddItemToInventory returns how many units were added, and that number is not used here: an
    // item near its stack limit can gain fewer than amount.
    if (operation == ITEM_ACTION::Add) inventory.AddItemToInventory(itemHolder->uuid, amount);
    if (operation == ITEM_ACTION::Substract) inventory.SubstractItemFromInventory(itemHolder->uuid, amount);
    if (operation == ITEM_ACTION::Consume) inventory.ConsumeItem(itemHolder->uuid);
  }
};
QUORVEL_REGISTER(ActionInventoryItem);

class ActionInventoryCurrency final : public InstantAction {
public:
  enum class CURRENCY_OPERATION { Add, Substract };

  CURRENCY_OPERATION operation = CURRENCY_OPERATION::Add;
  int amount = 0;

  static void Describe(TypeBuilder<ActionInventoryCurrency>& type) {
    type.Field("operation", &ActionInventoryCurrency::operation);
    type.Field("amount", &ActionInventoryCurrency::amount);
  }

  void Perform(Handle<GameObject>) override {
    InventoryManager& inventory = *InventoryManager::Instance();
    // Nothing here tests whether the purse covers a subtraction; ConditionCurrency is the check
    // that asks for it.
    operation == CURRENCY_OPERATION::Add ? inventory.AddCurrency(amount) : inventory.SubstractCurrency(amount);
  }
};
QUORVEL_REGISTER(ActionInventoryCurrency);

/// Trades at the item's own price.
class ActionInventoryShop final : public InstantAction {
public:
  enum class ACTION { Buy, Sell };

  ACTION action = ACTION::Buy;
  ItemHolder item;
  int amount = 1;

  static void Describe(TypeBuilder<ActionInventoryShop>& type) {
    type.Field("action", &ActionInventoryShop::action);
    type.Field("item", &ActionInventoryShop::item);
    type.Field("amount", &ActionInventoryShop::amount);
  }

  void Perform(Handle<GameObject>) override {
    // No merchant is passed, so no price factor applies and no merchant's stock changes: 3 units
    // at price 10 cost 30. If fewer fit, only those are charged.
    if (item && action == ACTION::Buy) InventoryManager::Instance()->BuyItem(item->uuid, amount);
    // Unlike buying, this does nothing at all when fewer than amount are held. The refusal is not
    // reported, since the result is dropped.
    if (item && action == ACTION::Sell) InventoryManager::Instance()->SellItem(item->uuid, amount);
  }
};
QUORVEL_REGISTER(ActionInventoryShop);

class ActionInventoryRecipe final : public InstantAction {
public:
  ItemHolder item1, item2;

  static void Describe(TypeBuilder<ActionInventoryRecipe>& type) {
    type.Field("item1", &ActionInventoryRecipe::item1);
    type.Field("item2", &ActionInventoryRecipe::item2);
  }

  void Perform(Handle<GameObject>) override {
    // Both items must be set, because both ids are needed to look up the recipe; otherwise nothing
    // happens.
    if (item1 && item2) InventoryManager::Instance()->UseRecipe(item1->uuid, item2->uuid);
  }
};
QUORVEL_REGISTER(ActionInventoryRecipe);

/// Puts the item's template into the world; the inventory stays as it is.
class ActionInventoryInstantiate final : public InstantAction {
public:
  ItemHolder item;
  TargetPosition target;

  static void Describe(TypeBuilder<ActionInventoryInstantiate>& type) {
    type.Field("item", &ActionInventoryInstantiate::item);
    type.Field("target", &ActionInventoryInstantiate::target);
  }

  void Perform(Handle<GameObject> invoker) override {
    // An item need not have a prefab, so both are tested before the prefab is dereferenced. The
    // position is worked out for the invoker, and the new object starts without rotation.
    if (item && item->prefab) Instantiate(*item->prefab, target.GetPosition(invoker), kIdentity);
  }
};
QUORVEL_REGISTER(ActionInventoryInstantiate);

class ActionEquip final : public InstantAction {
public:
  TargetGameObject character{GameObjectTarget::Player};
  ItemHolder item;
  // A single slot number, not a mask as in ActionUnequip, which can name several slots at once.
  int type = 0;  ///< The slot.

  static void Describe(TypeBuilder<ActionEquip>& type) {
    type.Field("character", &ActionEquip::character);
    type.Field("item", &ActionEquip::item);
    type.Field("type", &ActionEquip::type);
  }

  void Perform(Handle<GameObject> invoker) override {
    // Comes before the search for the character, so an action with neither item nor character ends
    // without a log entry.
    if (!item) return;
    const Handle<GameObject> wearer = character.GetGameObject(invoker);
    // LogError returns nothing, which lets this line log and leave in one statement.
    if (!wearer) return LogError(*this, "No target found in Action: Equip");
    InventoryManager::Instance()->Equip(wearer, item->uuid, type);
  }
};
QUORVEL_REGISTER(ActionEquip);

class ActionUnequip final : public InstantAction {
public:
  enum class Operation { Type, Item };

  TargetGameObject character{GameObjectTarget::Player};
  // Decides which setting is read: types to clear slots whatever they hold, or item to take off
  // that item. The other is ignored.
  Operation unequip = Operation::Type;
  ItemTypeMask types;
  ItemHolder item;

  static void Describe(TypeBuilder<ActionUnequip>& type) {
    type.Field("character", &ActionUnequip::character);
    type.Field("unequip", &ActionUnequip::unequip);
    type.Field("types", &ActionUnequip::types);
    type.Field("item", &ActionUnequip::item);
  }

  // The character is needed in both modes and is therefore tested first. The item matters only in
  // Item mode, and there, unlike in ActionEquip, a missing one is logged.
  void Perform(Handle<GameObject> invoker) override {
    const Handle<GameObject> wearer = character.GetGameObject(invoker);
    if (!wearer) {
      LogError(*this, "No target found in Action: Unequip");
    } else if (unequip == Operation::Type) {
      InventoryManager::Instance()->UnequipTypes(wearer, types);
    } else if (item) {
      InventoryManager::Instance()->Unequip(wearer, item->uuid);
    } else {
      LogError(*this, "Item not defined in Action: Unequip");
    }
  }
};
QUORVEL_REGISTER(ActionUnequip);

}  // namespace
}  // namespace quorvel
