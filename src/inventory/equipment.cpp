/*
 * Puts items into a character's slots and takes them out, and holds the part of InventoryManager
 * that does this for any target. The manager checks the request, finds or adds the component, lets
 * it change its slots and run the items' actions, and then raises the events. A loaded record
 * takes another path: it waits in pending_ until a routine equips it slot by slot, without those
 * events.
 */
#include "inventory/equipment.h"

#include "core/actions/list_copies.h"
#include "core/services/hooks.h"
#include "inventory/inventory_manager.h"

namespace quorvel {
namespace {

constexpr std::string_view WARN_PLYR =
    "Adding <b>PlayerEquipment</b> component because none was found. Consider adding one in the Editor";
constexpr std::string_view WARN_CHAR =
    "Adding <b>CharacterEquipment</b> component because none was found. Consider adding one in the Editor";

// Guards the array index, since item types arrive as plain numbers.
bool IsSlot(int itemType) { return itemType >= 0 && itemType < ItemType::MAX; }

}  // namespace

void Equipment::Slot::Describe(TypeBuilder<Slot>& type) {
  type.Field("isEquipped", &Slot::isEquipped);
  type.Field("itemID", &Slot::itemID);
}

void Equipment::Describe(TypeBuilder<Equipment>& type) { type.Field("items", &Equipment::items); }

void CharacterEquipment::Describe(TypeBuilder<CharacterEquipment>& type) {
  type.Field("equipment", &CharacterEquipment::equipment);
}
QUORVEL_REGISTER(CharacterEquipment);
QUORVEL_REGISTER(PlayerEquipment);

bool CharacterEquipment::EquipItem(int itemID, int itemType) {
  const Handle<Item> item = InventoryManager::Instance()->FindItem(itemID);
  // Whether the item is equipable and fits this type is not checked here but in CanEquipItem, so
  // direct callers must see to it themselves.
  if (!item || !IsSlot(itemType) || !item->PassesEquipConditions(gameObject())) return false;

  // All are freed before any is filled, since what is in the way may be this same item.
  const ItemTypeMask slots = item->fillAllTypes ? item->itemTypes : ItemTypeMask::Of(itemType);
  // Each slot is looked at afresh, because UnequipItem empties all the slots of an item: if item 7
  // fills slots 2 and 3 and slot 2 is needed, slot 3 is freed as well.
  for (int i = 0; i < ItemType::MAX; ++i) {
    if (slots.Has(i) && equipment.items[i].isEquipped) UnequipItem(equipment.items[i].itemID);
  }
  for (int i = 0; i < ItemType::MAX; ++i) {
    if (slots.Has(i)) equipment.items[i] = {true, itemID};
  }
  // Started after the slots are filled, so the actions find the item already worn.
  RunOnCharacter(item->actionsOnEquip);
  return true;
}

bool CharacterEquipment::UnequipItem(int itemID) {
  // Has to be read before the loop, which clears what it counts.
  const bool wasEquipped = HasEquip(itemID) > 0;
  for (Equipment::Slot& slot : equipment.items) {
    if (slot.Holds(itemID)) Free(slot);
  }
  return wasEquipped;
}

std::vector<int> CharacterEquipment::UnequipTypes(ItemTypeMask itemTypes) {
  std::vector<int> ids;
  for (int i = 0; i < ItemType::MAX; ++i) {
    if (!itemTypes.Has(i) || !equipment.items[i].isEquipped) continue;
    ids.push_back(equipment.items[i].itemID);
    Free(equipment.items[i]);
  }
  return ids;
}

void CharacterEquipment::Free(Equipment::Slot& slot) {
  // The slot is emptied before the unequip actions start, and also when the catalogue no longer
  // knows the item.
  const Handle<Item> item = InventoryManager::Instance()->FindItem(std::exchange(slot, {}).itemID);
  if (item) RunOnCharacter(item->actionsOnUnequip);
}

void CharacterEquipment::RunOnCharacter(Handle<IActionsList> list) {
  const Handle<Actions> copy = InstantiateActions(list, transform().Position(), transform().Rotation());
  if (!copy) return;
  // Set before Execute, so that it already holds if the list finishes at once.
  copy->destroyAfterFinishing = true;
  copy->Execute(gameObject());
}

int CharacterEquipment::HasEquip(int itemID) const {
  const auto holds = [&](const Equipment::Slot& slot) { return slot.Holds(itemID); };
  return static_cast<int>(std::count_if(equipment.items.begin(), equipment.items.end(), holds));
}

// An empty mask asks for nothing and gives true.
bool CharacterEquipment::HasEquipTypes(ItemTypeMask itemTypes) const {
  for (int i = 0; i < ItemType::MAX; ++i) {
    if (itemTypes.Has(i) && !equipment.items[i].isEquipped) return false;
  }
  return true;
}

int CharacterEquipment::GetEquip(int itemType) const {
  return IsSlot(itemType) && equipment.items[itemType].isEquipped ? equipment.items[itemType].itemID : 0;
}

void CharacterEquipment::ResetData() {
  // A record still waiting is dropped first, or it would be equipped after the reset.
  loading_.Stop();
  pending_.reset();
  for (const Equipment::Slot& slot : equipment.items) {
    if (slot.isEquipped) UnequipItem(slot.itemID);
  }
  equipment = {};
}

void CharacterEquipment::OnLoad(const Equipment& record) {
  loading_.Stop();
  // Until the routine is done, GetSaveData gives this record, so a save made in between does not
  // lose the equipment.
  pending_ = record;
  if (gameObject().ActiveInHierarchy()) loading_ = StartRoutine(EquipPending());
}

// An inactive character runs no routine, so its record waits for it.
void CharacterEquipment::OnEnable() {
  // The check keeps a second routine from equipping the same record.
  if (pending_ && !loading_.IsRunning()) loading_ = StartRoutine(EquipPending());
}

Routine CharacterEquipment::EquipPending() {
  co_yield kNextFrame;
  // A copy, since an equip action may bring about a reset or a load that changes pending_ during
  // the loop.
  const Equipment record = *pending_;
  for (int i = 0; i < ItemType::MAX; ++i) {
    // Conditions are tested again, so an item whose conditions now fail stays off.
    if (record.items[i].isEquipped) EquipItem(record.items[i].itemID, i);
  }
  pending_.reset();
}

bool PlayerEquipment::CanEquip(int itemID) {
  // Worn units still count as owned: with 2 owned, a second can be put on while 1 is worn, but not
  // a third.
  return HasEquip(itemID) < InventoryManager::Instance()->GetInventoryAmountOfItem(itemID);
}

Handle<CharacterEquipment> InventoryManager::RequireEquipment(Handle<GameObject> target) {
  if (!target) return {};
  if (const auto existing = target->GetComponent<CharacterEquipment>()) return existing;
  // The player needs the derived component, which limits wearing to what is owned and saves under
  // a fixed name.
  const bool isPlayer = target == HookPlayer::GetGameObject();
  Log(LogLevel::Warning, *target, isPlayer ? WARN_PLYR : WARN_CHAR);
  if (isPlayer) return target->AddComponent<PlayerEquipment>();
  return target->AddComponent<CharacterEquipment>();
}

bool InventoryManager::CanEquipItem(Handle<GameObject> target, int uuid, int itemType) const {
  const Handle<Item> item = FindItem(uuid);
  // The target and item tests must come first, as the later ones dereference both.
  return target && item && IsSlot(itemType) && RequireEquipment(target)->CanEquip(uuid) && item->equipable &&
         item->itemTypes.Has(itemType) && item->PassesEquipConditions(*target);
}

bool InventoryManager::Equip(Handle<GameObject> target, int uuid, int itemType) {
  if (!CanEquipItem(target, uuid, itemType) || !RequireEquipment(target)->EquipItem(uuid, itemType)) return false;
  eventOnEquip.Raise(target, uuid);
  eventChangePlayerInventory.Raise();
  return true;
}

bool InventoryManager::Unequip(Handle<GameObject> target, int uuid) {
  if (!target || !RequireEquipment(target)->UnequipItem(uuid)) return false;
  AnnounceUnequip(target, uuid);
  return true;
}

bool InventoryManager::UnequipTypes(Handle<GameObject> target, ItemTypeMask itemTypes) {
  if (!target) return false;
  const std::vector<int> ids = RequireEquipment(target)->UnequipTypes(itemTypes);
  // Announced after all the slots are free, so listeners see the final state. The ids come one for
  // each slot, so an item that filled two is announced twice.
  for (const int uuid : ids) AnnounceUnequip(target, uuid);
  return !ids.empty();
}

void InventoryManager::AnnounceUnequip(Handle<GameObject> target, int uuid) {
  eventOnUnequip.Raise(target, uuid);
  eventChangePlayerInventory.Raise();
}

int InventoryManager::HasEquiped(Handle<GameObject> target, int uuid) {
  return target ? RequireEquipment(target)->HasEquip(uuid) : 0;
}

bool InventoryManager::HasEquipedTypes(Handle<GameObject> target, ItemTypeMask itemTypes) {
  return target && RequireEquipment(target)->HasEquipTypes(itemTypes);
}

Handle<Item> InventoryManager::GetEquip(Handle<GameObject> target, int itemType) const {
  const int uuid = target ? RequireEquipment(target)->GetEquip(itemType) : 0;
  // 0 stands for a free slot and is never looked up.
  return uuid != 0 ? FindItem(uuid) : nullptr;
}

}  // namespace quorvel
