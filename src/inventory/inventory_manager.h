#pragma once

#include "core/save/saveable_service.h"
#include "core/services/serializable_dictionary.h"
#include "engine/scene/event.h"
#include "inventory/item.h"

namespace quorvel {

class CharacterEquipment;
class Merchant;

struct InventorySaveData {
  std::vector<int> playerItemsUUIDS;
  std::vector<int> playerItemsStack;  ///< The count of the id at the same position.
  int playerCurrencyAmount = 0;

  static void Describe(TypeBuilder<InventorySaveData>& type);
};

/// The catalogue, and what the player owns. Items are named by their `uuid`. A load raises no event.
class InventoryManager final : public SaveableService<InventoryManager, InventorySaveData> {
public:
  struct PlayerInventory {
    SerializableDictionaryBase<int, int> items;  ///< Counts above 0, in the order in which the items came.
    int currencyAmount = 0;
  };

  Event<> eventChangePlayerInventory;
  Event<> eventChangePlayerCurrency;
  /// After a load has replaced the player's items and currency. Only views listen: a load sets off no trigger.
  Event<> onReloaded;
  /// With the character and the item. An item that another one displaces is not announced.
  Event<Handle<GameObject>, int> eventOnEquip, eventOnUnequip;

  /// For an `OnDisable`: `owner` stops hearing those events, if the inventory is still there.
  template <class... Events>
  static void StopListening(const Object& owner, Events InventoryManager::*... events) {
    if (const Handle<InventoryManager> inventory = Existing()) ((*inventory.*events).Forget(owner), ...);
  }

  static void Describe(TypeBuilder<InventoryManager>& type);

  /// Empty for an id outside the catalogue.
  Handle<Item> FindItem(int uuid) const;
  const PlayerInventory& GetPlayerInventory() const { return playerInventory_; }

  int GetInventoryAmountOfItem(int uuid) const;
  /// Gives the number of units that the stack and weight limits let in.
  int AddItemToInventory(int uuid, int amount = 1);
  /// Gives the number of units removed. The player unequips what is no longer there to wear.
  int SubstractItemFromInventory(int uuid, int amount = 1);
  /// Refused while the actions of its last use still run.
  bool ConsumeItem(int uuid);

  int GetCurrency() const { return playerInventory_.currencyAmount; }
  /// The only way below 0.
  void AddCurrency(int amount);
  void SubstractCurrency(int amount);
  void SetCurrency(int value);

  float GetCurrentWeight() const;
  static float GetMaxWeight();

  // Each of these adds the equipment component to a target that has none.
  static Handle<CharacterEquipment> RequireEquipment(Handle<GameObject> target);
  bool CanEquipItem(Handle<GameObject> target, int uuid, int itemType) const;
  bool Equip(Handle<GameObject> target, int uuid, int itemType);
  bool Unequip(Handle<GameObject> target, int uuid);
  bool UnequipTypes(Handle<GameObject> target, ItemTypeMask itemTypes);
  /// The number of slots that hold the item.
  static int HasEquiped(Handle<GameObject> target, int uuid);
  static bool HasEquipedTypes(Handle<GameObject> target, ItemTypeMask itemTypes);
  Handle<Item> GetEquip(Handle<GameObject> target, int itemType) const;

  /// The player must afford all that is asked for, and pays for what fits. Gives the number of units bought.
  int BuyItem(int uuid, int amount, const Merchant* merchant = nullptr);
  bool SellItem(int uuid, int amount, const Merchant* merchant = nullptr);

  bool ExistsRecipe(int uuid1, int uuid2) const { return recipes_.contains({uuid1, uuid2}); }
  /// Refused while the actions of its last use still run.
  bool UseRecipe(int uuid1, int uuid2);

  std::string GetUniqueName() override { return "inventory"; }
  InventorySaveData GetSaveData() override;
  void ResetData() override { playerInventory_ = {}; }
  void OnLoad(const InventorySaveData& record) override;
  void OnCreate() override;

private:
  /// As `FindItem`, with an error line.
  Handle<Item> RequireItem(int uuid) const;
  int Held(int uuid) const;
  int UnitsWithinWeightLimit(const Item& item, int amount) const;
  void StoreCurrency(int value);
  void AnnounceUnequip(Handle<GameObject> target, int uuid);

  bool IsInUse(const Asset& itemOrRecipe) const;
  /// Runs a copy of the list where the player stands.
  void Use(const Asset& itemOrRecipe, Handle<IActionsList> list, Handle<GameObject> invoker);

  PlayerInventory playerInventory_;
  std::map<int, Handle<Item>> itemsCatalogue_;
  std::map<Recipe::Key, Handle<Recipe>> recipes_;
  std::map<const Asset*, Handle<IActionsList>> lastUses_;
};

}  // namespace quorvel
