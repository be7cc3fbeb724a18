/*
 * Igniters that start triggers when items are dropped on an object, equipped, unequipped or won
 * from a loot table. The equipment ones share a base that listens while enabled and filters by
 * character; a constructor argument selects the event, and an override of Accepts can narrow it to
 * one item. The loot igniter listens to the event common to all tables and stores the drop in
 * variables before it fires.
 */
#include "core/variables/properties.h"
#include "core/variables/targets.h"
#include "inventory/inventory_manager.h"
#include "inventory/loot_table.h"
#include "inventory/scripting/igniter_drop_item.h"

namespace quorvel {

void IgniterDropItem::Describe(TypeBuilder<IgniterDropItem>& type) { type.Field("item", &IgniterDropItem::item); }
QUORVEL_REGISTER(IgniterDropItem);

namespace {

/// Fires, with the character as invoker, on one of the two equipment events.
class EquipmentIgniter : public Igniter {
public:
  TargetGameObject character{GameObjectTarget::Player};

  static void Describe(TypeBuilder<EquipmentIgniter>& type) { type.Field("character", &EquipmentIgniter::character); }

  // event_ is a pointer to a member of InventoryManager, so it has to be applied to the instance
  // to reach the actual event. This lets one class serve both events.
  void OnEnable() override { (*InventoryManager::Instance().*event_).Listen(*this, &EquipmentIgniter::OnChange); }
  void OnDisable() override { InventoryManager::StopListening(*this, event_); }

protected:
  using Source = Event<Handle<GameObject>, int> InventoryManager::*;

  explicit EquipmentIgniter(Source event) : event_(event) {}
  // Lets every item through; EquipmentItemIgniter overrides it to compare ids.
  virtual bool Accepts(int /*uuid*/) const { return true; }

private:
  void OnChange(Handle<GameObject> wearer, int uuid) {
    // The target is resolved at each event, from the igniter's own object, so a change of
    // character is followed. Equipment changes on other characters are ignored.
    if (Accepts(uuid) && wearer == character.GetGameObject(gameObject())) ExecuteTrigger(wearer);
  }

  // Const, so that OnDisable leaves the same event that OnEnable joined.
  const Source event_;
};
QUORVEL_REGISTER(EquipmentIgniter);

class EquipmentItemIgniter : public EquipmentIgniter {
public:
  ItemHolder item;

  static void Describe(TypeBuilder<EquipmentItemIgniter>& type) { type.Field("item", &EquipmentItemIgniter::item); }

protected:
  using EquipmentIgniter::EquipmentIgniter;
  // With no item set nothing matches, and the igniter stays silent.
  bool Accepts(int uuid) const override { return item && item->uuid == uuid; }
};
QUORVEL_REGISTER(EquipmentItemIgniter);

class IgniterEquip final : public EquipmentIgniter {
public:
  IgniterEquip() : EquipmentIgniter(&InventoryManager::eventOnEquip) {}
};
QUORVEL_REGISTER(IgniterEquip);

class IgniterUnequip final : public EquipmentIgniter {
public:
  IgniterUnequip() : EquipmentIgniter(&InventoryManager::eventOnUnequip) {}
};
QUORVEL_REGISTER(IgniterUnequip);

// This class and the next differ from the two above only in their base, which adds the item test.
class IgniterEquipItem final : public EquipmentItemIgniter {
public:
  IgniterEquipItem() : EquipmentItemIgniter(&InventoryManager::eventOnEquip) {}
};
QUORVEL_REGISTER(IgniterEquipItem);

class IgniterUnequipItem final : public EquipmentItemIgniter {
public:
  IgniterUnequipItem() : EquipmentItemIgniter(&InventoryManager::eventOnUnequip) {}
};
QUORVEL_REGISTER(IgniterUnequipItem);

/// Fires for a drop of any loot table in the game.
class IgniterLootTable final : public Igniter {
public:
  VariableProperty storeItemName;
  VariableProperty storeItemAmount;

  static void Describe(TypeBuilder<IgniterLootTable>& type) {
    type.Field("storeItemName", &IgniterLootTable::storeItemName);
    type.Field("storeItemAmount", &IgniterLootTable::storeItemAmount);
  }

  void Start() override {
    LootTable::EVENT_LOOT->Listen(*this, [this](const LootTable::LootResult& drop) {
      // Both variables are set before the trigger runs, so that its actions can read this drop.
      // The item needs no test, because LootTable::Get raises the event only with one set.
      storeItemName.Set(drop.item->itemName.GetText(), gameObject());
      storeItemAmount.Set(drop.amount, gameObject());
      ExecuteTrigger();
    });
  }
};
QUORVEL_REGISTER(IgniterLootTable);

}  // namespace
}  // namespace quorvel
