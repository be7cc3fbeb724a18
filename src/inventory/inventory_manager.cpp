/*
 * Runs the player's inventory: the catalogue and recipes read at creation, the counts and currency
 * that are saved, and the use of items and recipes. Changes to the counts are clamped to what fits
 * or is held, and callers get the number really moved. The held ids are always in the catalogue
 * and their counts above 0; adding, removing and loading each keep to this, and the weight sum
 * relies on it. Using an item or recipe runs a copy of its action list, remembered so that it
 * cannot be started again meanwhile.
 */
#include "inventory/inventory_manager.h"

#include "core/actions/list_copies.h"
#include "core/services/hooks.h"
#include "engine/base/format.h"
#include "inventory/database_inventory.h"

namespace quorvel {

void InventorySaveData::Describe(TypeBuilder<InventorySaveData>& type) {
  type.Field("playerItemsUUIDS", &InventorySaveData::playerItemsUUIDS);
  type.Field("playerItemsStack", &InventorySaveData::playerItemsStack);
  type.Field("playerCurrencyAmount", &InventorySaveData::playerCurrencyAmount);
}

void InventoryManager::Describe(TypeBuilder<InventoryManager>& type) {
  type.Reading("items", [](InventoryManager& self) { return self.playerInventory_.items; });
  type.Reading("currency", &InventoryManager::GetCurrency);
  type.Reading("weight", &InventoryManager::GetCurrentWeight);
}
QUORVEL_REGISTER(InventoryManager);

void InventoryManager::OnCreate() {
  const DatabaseInventory::InventoryCatalogue& catalogue = DatabaseInventory::Load().inventoryCatalogue;
  for (const Handle<Item>& item : catalogue.items) {
    // emplace leaves an existing entry alone, so the first item with a uuid keeps it.
    if (item && !itemsCatalogue_.emplace(item->uuid, item).second) {
      LogError(*item, "Another item already has the uuid {}", item->uuid);
    }
  }
  for (const Handle<Recipe>& recipe : catalogue.recipes) {
    if (!recipe) continue;
    const ItemHolder &a = recipe->itemToCombineA, &b = recipe->itemToCombineB;
    if (!a || !b) {
      LogError(*recipe, "A recipe needs two items");
    } else if (!recipes_.emplace(Recipe::Key(a->uuid, b->uuid), recipe).second) {
      LogError(*recipe, "Another recipe already combines {} and {}", a.ToString(), b.ToString());
    }
  }
  // Comes after the catalogue is filled, because OnLoad drops ids that FindItem does not know.
  RegisterForSaving();
}

Handle<Item> InventoryManager::FindItem(int uuid) const {
  const auto found = itemsCatalogue_.find(uuid);
  return found != itemsCatalogue_.end() ? found->second : nullptr;
}

Handle<Item> InventoryManager::RequireItem(int uuid) const {
  const Handle<Item> item = FindItem(uuid);
  if (!item) LogError("Could not find item UUID in item catalogue");
  return item;
}

int InventoryManager::Held(int uuid) const {
  // Find rather than the index operator, which would leave an entry of 0 behind.
  const int* count = playerInventory_.items.Find(uuid);
  return count ? *count : 0;
}

int InventoryManager::GetInventoryAmountOfItem(int uuid) const { return RequireItem(uuid) ? Held(uuid) : 0; }

int InventoryManager::AddItemToInventory(int uuid, int amount) {
  const Handle<Item> item = RequireItem(uuid);
  if (!item) return 0;
  // The first unit always has room, whatever the stack limit.
  const int room = std::max(std::max(item->maxStack, 1) - Held(uuid), 0);
  // The stack limit is applied before the weight: with a maxStack of 10 and 8 held, a request for
  // 5 is cut to 2, and the weight may cut it further.
  const int added = UnitsWithinWeightLimit(*item, Clamp(amount, 0, room));
  if (added > 0) playerInventory_.items[uuid] += added;
  // Raised even when nothing fitted, so listeners cannot take it as proof of a change.
  eventChangePlayerInventory.Raise();
  return added;
}

int InventoryManager::UnitsWithinWeightLimit(const Item& item, int amount) const {
  if (!DatabaseInventory::Settings().limitInventoryWeight) return amount;
  const float limit = GetMaxWeight(), carried = GetCurrentWeight();
  const auto fit = [&](int units) {
    return static_cast<float>(AsWritten(carried) + units * AsWritten(item.weight)) <= limit;
  };
  if (!fit(1)) return 0;
  // Halving rather than dividing, so that the result agrees with the sum that the player is shown.
  int least = 0, most = amount;
  // The middle is rounded up, so that least always advances. With 95 carried, a limit of 100, a
  // weight of 2 and 5 units asked for, it tries 3 (101, too heavy), then 1 (97) and 2 (99), and
  // gives 2.
  while (least < most) {
    const int middle = most - (most - least) / 2;
    fit(middle) ? least = middle : most = middle - 1;
  }
  return least;
}

int InventoryManager::SubstractItemFromInventory(int uuid, int amount) {
  const int held = GetInventoryAmountOfItem(uuid);
  if (held == 0) return 0;
  const int removed = Clamp(amount, 0, held);
  if ((playerInventory_.items[uuid] -= removed) == 0) playerInventory_.items.Remove(uuid);

  const Handle<GameObject> player = HookPlayer::GetGameObject();
  // Equipped units are part of the count, so the last one cannot go while it is worn: 1 held and 1
  // removed leaves 0 for 1 slot, and the item comes off. Without a player the number of slots is
  // 0, and nothing is unequipped.
  if (held - removed < HasEquiped(player, uuid)) Unequip(player, uuid);
  eventChangePlayerInventory.Raise();
  return removed;
}

bool InventoryManager::ConsumeItem(int uuid) {
  const Handle<Item> item = FindItem(uuid);
  // All refusals come before the removal, so a refused use costs no unit.
  if (!item || !item->onClick || IsInUse(*item) || Held(uuid) == 0) return false;
  if (item->consumeItem && SubstractItemFromInventory(uuid) == 0) return false;
  const Handle<GameObject> player = HookPlayer::GetGameObject();
  // Without a player, the manager's own object is the invoker.
  Use(*item, item->actionsOnClick, player ? *player : gameObject());
  return true;
}

bool InventoryManager::UseRecipe(int uuid1, int uuid2) {
  const auto found = recipes_.find({uuid1, uuid2});
  if (found == recipes_.end() || !found->second || IsInUse(*found->second)) return false;
  const Recipe& recipe = *found->second;
  // Taken from the recipe rather than the arguments, so each amount is checked against its own
  // item.
  const int a = recipe.itemToCombineA->uuid, b = recipe.itemToCombineB->uuid;
  const int heldA = GetInventoryAmountOfItem(a);
  if (heldA < recipe.amountA) return false;
  // When an item combines with itself, both amounts come from one stack: of 5 held, an amountA of
  // 2 leaves 3 for amountB. The max keeps a negative amount from adding units.
  const int heldB = a == b ? heldA - std::max(recipe.amountA, 0) : GetInventoryAmountOfItem(b);
  if (heldB < recipe.amountB) return false;

  // Both amounts have been checked by now, so a craft never takes one half and then fails.
  if (recipe.removeItemsOnCraft) {
    SubstractItemFromInventory(a, recipe.amountA);
    SubstractItemFromInventory(b, recipe.amountB);
  }
  Use(recipe, recipe.actionsList, nullptr);
  return true;
}

bool InventoryManager::IsInUse(const Asset& itemOrRecipe) const {
  const auto found = lastUses_.find(&itemOrRecipe);
  // The copy destroys itself when it finishes, so the handle is tested before it is read.
  return found != lastUses_.end() && found->second && found->second->isExecuting;
}

void InventoryManager::Use(const Asset& itemOrRecipe, Handle<IActionsList> list, Handle<GameObject> invoker) {
  const Handle<Transform> player = HookPlayer::Get<Transform>();
  const Handle<Actions> copy =
      player ? InstantiateActions(list, player->Position(), player->Rotation()) : InstantiateActions(list);
  if (!copy) return;
  // Recorded before the copy runs, so that an attempt to use the same asset from within its
  // actions finds this run.
  lastUses_[&itemOrRecipe] = copy->actionsList;
  copy->destroyAfterFinishing = true;
  copy->Execute(invoker);
}

// Skips the floor at 0 that SetCurrency applies: with 30 held, adding -50 leaves -20, while
// subtracting 50 leaves 0.
void InventoryManager::AddCurrency(int amount) { StoreCurrency(SaturatingAdd(GetCurrency(), amount)); }
void InventoryManager::SubstractCurrency(int amount) {
  // Widened before the sign changes, since the lowest int has no positive counterpart.
  SetCurrency(SaturatingAdd(GetCurrency(), -std::int64_t{amount}));
}
void InventoryManager::SetCurrency(int value) { StoreCurrency(std::max(value, 0)); }

void InventoryManager::StoreCurrency(int value) {
  playerInventory_.currencyAmount = value;
  eventChangePlayerCurrency.Raise();
}

float InventoryManager::GetCurrentWeight() const {
  double weight = 0;
  // Dereferences the item unchecked, so an id from outside the catalogue must never get into the
  // items.
  for (const auto& [uuid, count] : playerInventory_.items) weight += count * AsWritten(FindItem(uuid)->weight);
  return static_cast<float>(weight);
}

float InventoryManager::GetMaxWeight() {
  return DatabaseInventory::Settings().maxInventoryWeight.GetValue(HookPlayer::GetGameObject());
}

InventorySaveData InventoryManager::GetSaveData() {
  InventorySaveData record{.playerCurrencyAmount = GetCurrency()};
  for (const auto& [uuid, count] : playerInventory_.items) {
    record.playerItemsUUIDS.push_back(uuid);
    record.playerItemsStack.push_back(count);
  }
  return record;
}

void InventoryManager::OnLoad(const InventorySaveData& record) {
  playerInventory_ = {.currencyAmount = record.playerCurrencyAmount};
  // Stops at the shorter list, so an id without a count is ignored.
  for (size_t i = 0; i < std::min(record.playerItemsUUIDS.size(), record.playerItemsStack.size()); ++i) {
    const int uuid = record.playerItemsUUIDS[i], count = record.playerItemsStack[i];
    // The first of two equal ids wins: ids 4 and 4 with counts 2 and 3 give 2. Stack and weight
    // limits are not applied to a loaded count.
    if (count > 0 && FindItem(uuid) && Held(uuid) == 0) playerInventory_.items[uuid] = count;
  }
  onReloaded.Raise();
}

}  // namespace quorvel
