/*
 * Yes or no questions about items, money, recipes, equipment and container contents, for use in
 * scripted checks. The classes keep only their settings and ask InventoryManager or a Container
 * afresh at each Check, so an answer holds just for that moment. Where a check needs an item, an
 * unset one gives false, and that test stands before any read of the item's uuid.
 */
#include "core/variables/properties.h"
#include "core/variables/targets.h"
#include "inventory/container.h"
#include "inventory/inventory_manager.h"

namespace quorvel {
namespace {

class ConditionItem final : public ICondition {
public:
  ItemHolder item;
  int minAmount = 0;

  static void Describe(TypeBuilder<ConditionItem>& type) {
    type.Field("item", &ConditionItem::item);
    type.Field("minAmount", &ConditionItem::minAmount);
  }

  bool Check(Handle<GameObject>) override {
    // The limit is inclusive and starts at 0, so with the default the check passes for any set
    // item, even when none is held (0 >= 0). Asking whether the player has one takes a minimum of
    // 1.
    return item && InventoryManager::Instance()->GetInventoryAmountOfItem(item->uuid) >= minAmount;
  }
};
QUORVEL_REGISTER(ConditionItem);

class ConditionCurrency final : public ICondition {
public:
  int currencyAmount = 0;

  static void Describe(TypeBuilder<ConditionCurrency>& type) {
    type.Field("currencyAmount", &ConditionCurrency::currencyAmount);
  }

  // Having exactly the amount is enough: 50 coins satisfy 50.
  bool Check(Handle<GameObject>) override { return InventoryManager::Instance()->GetCurrency() >= currencyAmount; }
};
QUORVEL_REGISTER(ConditionCurrency);

/// The player has the item's own price, and room on its stack.
class ConditionAffordItem final : public ICondition {
public:
  ItemHolder item;
  int amount = 1;

  static void Describe(TypeBuilder<ConditionAffordItem>& type) {
    type.Field("item", &ConditionAffordItem::item);
    type.Field("amount", &ConditionAffordItem::amount);
  }

  bool Check(Handle<GameObject>) override {
    const InventoryManager& inventory = *InventoryManager::Instance();
    // Widened to 64 bits so that neither the product nor the sum below overflows: a price of
    // 3,000,000 for 1,000 units is 3,000,000,000, more than an int holds.
    const std::int64_t units = amount;
    // At price 10, amount 3 and maxStack 99, this needs 30 coins and at most 96 units already
    // held. A merchant's purchasePercent plays no part, so the answer can differ from what that
    // merchant would charge.
    return item && inventory.GetCurrency() >= item->price * units &&
           item->maxStack >= inventory.GetInventoryAmountOfItem(item->uuid) + units;
  }
};
QUORVEL_REGISTER(ConditionAffordItem);

class ConditionRecipe final : public ICondition {
public:
  ItemHolder item1, item2;

  static void Describe(TypeBuilder<ConditionRecipe>& type) {
    type.Field("item1", &ConditionRecipe::item1);
    type.Field("item2", &ConditionRecipe::item2);
  }

  bool Check(Handle<GameObject>) override {
    // Both references are tested before either uuid is read; a half filled pair counts as no
    // recipe.
    return item1 && item2 && InventoryManager::Instance()->ExistsRecipe(item1->uuid, item2->uuid);
  }
};
QUORVEL_REGISTER(ConditionRecipe);

class ConditionHasEquipped final : public ICondition {
public:
  enum class Operation { Type, Item };

  TargetGameObject character{GameObjectTarget::Player};
  // Chooses which of the two settings below is read: types for Type, item for Item. The other is
  // ignored.
  Operation hasEquipped = Operation::Type;
  ItemHolder item;
  // The default has every bit set, so it must be narrowed to ask about particular slots.
  ItemTypeMask types = kAllItemTypes;  ///< All of these slots must be taken.

  static void Describe(TypeBuilder<ConditionHasEquipped>& type) {
    type.Field("character", &ConditionHasEquipped::character);
    type.Field("hasEquipped", &ConditionHasEquipped::hasEquipped);
    type.Field("item", &ConditionHasEquipped::item);
    type.Field("types", &ConditionHasEquipped::types);
  }

  bool Check(Handle<GameObject> invoker) override {
    const Handle<GameObject> wearer = character.GetGameObject(invoker);
    if (hasEquipped == Operation::Type) return InventoryManager::HasEquipedTypes(wearer, types);
    // HasEquiped gives a number, not a yes or no; one is enough.
    return item && InventoryManager::HasEquiped(wearer, item->uuid) > 0;
  }
};
QUORVEL_REGISTER(ConditionHasEquipped);

class ConditionContainer final : public ICondition {
public:
  TargetGameObject container{GameObjectTarget::Invoker};
  ItemHolder item;
  NumberProperty amount = 1;

  static void Describe(TypeBuilder<ConditionContainer>& type) {
    type.Field("container", &ConditionContainer::container);
    type.Field("item", &ConditionContainer::item);
    type.Field("amount", &ConditionContainer::amount);
  }

  bool Check(Handle<GameObject> invoker) override {
    const Handle<Container> box = container.GetComponent<Container>(invoker);
    // Without a container the answer is false even for an amount of 0, whereas a container that
    // lacks the item passes that same amount. The amount is worked out for the invoker.
    return box && item && box->GetAmount(item->uuid) >= amount.GetInt(invoker);
  }
};
QUORVEL_REGISTER(ConditionContainer);

}  // namespace
}  // namespace quorvel
