#pragma once

#include "core/save/saveable.h"
#include "inventory/item.h"

namespace quorvel {

struct Equipment {
  struct Slot {
    bool isEquipped = false;
    int itemID = 0;

    static void Describe(TypeBuilder<Slot>& type);
    bool Holds(int uuid) const { return isEquipped && itemID == uuid; }
  };

  std::array<Slot, ItemType::MAX> items;

  static void Describe(TypeBuilder<Equipment>& type);
};

/// What a character wears: one slot for each item type. It runs the items' actions but raises no event; the
/// `InventoryManager`'s operations do that.
class CharacterEquipment : public Saveable<Equipment> {
public:
  Equipment equipment;

  static void Describe(TypeBuilder<CharacterEquipment>& type);

  virtual bool CanEquip(int /*itemID*/) { return true; }
  virtual std::string GetUniqueID() { return GetID(); }

  /// Whatever is in the way leaves all of its slots.
  bool EquipItem(int itemID, int itemType);
  bool UnequipItem(int itemID);
  /// The ids that were in those slots, one for each slot.
  std::vector<int> UnequipTypes(ItemTypeMask itemTypes);

  /// The number of slots that hold the item.
  int HasEquip(int itemID) const;
  /// Whether all of those slots are taken.
  bool HasEquipTypes(ItemTypeMask itemTypes) const;
  /// 0 for a free slot.
  int GetEquip(int itemType) const;

  std::string GetUniqueName() override { return "equip:" + GetUniqueID(); }
  Equipment GetSaveData() override { return pending_.value_or(equipment); }
  void ResetData() override;
  /// Equips a frame later, once what the equip actions change has been loaded too.
  void OnLoad(const Equipment& record) override;
  void OnEnable() override;

private:
  Routine EquipPending();
  void Free(Equipment::Slot& slot);
  void RunOnCharacter(Handle<IActionsList> list);

  std::optional<Equipment> pending_;
  RoutineHandle loading_;
};

/// Wears no more of an item than the player owns.
class PlayerEquipment final : public CharacterEquipment {
public:
  bool CanEquip(int itemID) override;
  std::string GetUniqueID() override { return "player"; }
};

}  // namespace quorvel
