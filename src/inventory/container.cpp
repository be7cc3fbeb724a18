/*
 * Keeps stacks of items by uuid and trades them with the player's inventory. Starting items,
 * loaded records and added items all go through Stack, which stays silent; AddItem and RemoveItem
 * raise the events, with the units that really moved. A stack that reaches 0 is removed, so an
 * entry always stands for at least one unit.
 */
#include "inventory/container.h"

#include "inventory/inventory_manager.h"

namespace quorvel {

void ContainerData::ItemData::Describe(TypeBuilder<ItemData>& type) {
  type.Field("uuid", &ItemData::uuid);
  type.Field("amount", &ItemData::amount);
}

void ContainerData::Describe(TypeBuilder<ContainerData>& type) { type.Field("items", &ContainerData::items); }

void Container::InitData::Describe(TypeBuilder<InitData>& type) {
  type.Field("item", &InitData::item);
  type.Field("amount", &InitData::amount);
}

void Container::Describe(TypeBuilder<Container>& type) {
  type.Field("initItems", &Container::initItems);
  type.Field("containerUI", &Container::containerUI);
  type.Field("eventAdd", &Container::eventAdd);
  type.Field("eventRmv", &Container::eventRmv);
  type.Reading("items", &Container::GetItems);
}
QUORVEL_REGISTER(Container);

// Filled as it wakes, so that what is put into a fresh copy before its start stays there.
void Container::Awake() {
  Saveable::Awake();
  ResetData();
}

void Container::ResetData() {
  data_ = {};
  for (const InitData& entry : initItems) {
    // Entries for the same item add up: 3 and 2 make a stack of 5.
    if (entry.item && entry.item->uuid != 0) Stack(entry.item->uuid, entry.amount);
  }
}

void Container::OnLoad(const ContainerData& record) {
  data_ = {};
  // Going through Stack drops amounts of 0 or less from the record.
  for (const auto& [uuid, entry] : record.items) Stack(uuid, entry.amount);
}

int Container::Stack(int uuid, int amount) {
  // Capped so that the total cannot overflow: with 2147483640 held, adding 10 adds 7.
  const int added = Clamp(amount, 0, RoomFor(uuid)), total = GetAmount(uuid) + added;
  if (added > 0) data_.items[uuid] = {uuid, total};
  return added;
}

void Container::AddItem(int uuid, int amount) {
  if (const int added = Stack(uuid, amount)) eventAdd.Raise(uuid, added);
}

void Container::RemoveItem(int uuid, int amount) {
  const int removed = Clamp(amount, 0, GetAmount(uuid));
  // Also keeps the lookup below from creating an entry for an item that is not held.
  if (removed == 0) return;
  if ((data_.items[uuid].amount -= removed) == 0) data_.items.Remove(uuid);
  eventRmv.Raise(uuid, removed);
}

int Container::GetAmount(int uuid) const {
  const ItemData* entry = data_.items.Find(uuid);
  return entry ? entry->amount : 0;
}

std::vector<Container::ItemData> Container::GetItems() const {
  std::vector<ItemData> entries;
  for (const auto& [uuid, entry] : data_.items) entries.push_back(entry);
  return entries;
}

int Container::GiveToPlayer(int uuid, int amount) {
  // The player's side goes first, since its limits decide how much leaves: of 5 held and 8 asked
  // for, a player with room for 3 gets 3, and 2 stay.
  const int moved = InventoryManager::Instance()->AddItemToInventory(uuid, std::min(amount, GetAmount(uuid)));
  RemoveItem(uuid, moved);
  return moved;
}

int Container::TakeFromPlayer(int uuid, int amount) {
  // Asking for no more than there is room for means that what the player gives up can all be
  // stacked here.
  const int moved = InventoryManager::Instance()->SubstractItemFromInventory(uuid, std::min(amount, RoomFor(uuid)));
  AddItem(uuid, moved);
  return moved;
}

}  // namespace quorvel
