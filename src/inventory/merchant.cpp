/*
 * Prices trades and keeps count of what merchants have left. A purchase runs from MerchantManager,
 * which checks the stock, to InventoryManager, which checks the money, adds the units and charges
 * for them; the stock then falls by the number really added. Stock entries are made on first
 * request and saved from then on.
 */
#include "inventory/merchant.h"

#include "core/services/hooks.h"
#include "engine/base/format.h"
#include "inventory/inventory_manager.h"

namespace quorvel {
namespace {

// Works in double because the product can leave the range of int: 3,000,000 coins times 1,000
// units is 3,000,000,000.
double BasePrice(const Item& item, int amount) { return static_cast<double>(item.price) * amount; }

double Scaled(double price, const NumberProperty& percent) {
  // Up to 2^24 every whole number has its own float. Beyond it the cast could shift a price,
  // 16,777,217 becoming 16,777,216, so larger amounts stay double.
  constexpr double kLargestExactFloat = 1 << 24;
  const double exact = price * percent.GetValue(HookPlayer::GetGameObject());
  // The factor is only as exact as a float: without the rounding, 0.7 of 10 coins would be 6.
  return std::floor(std::abs(exact) < kLargestExactFloat ? static_cast<float>(exact) : exact);
}

}  // namespace

void Merchant::Ware::Describe(TypeBuilder<Ware>& type) {
  type.Field("item", &Ware::item);
  type.Field("limitAmount", &Ware::limitAmount);
  type.Field("maxAmount", &Ware::maxAmount);
}

void Merchant::Warehouse::Describe(TypeBuilder<Warehouse>& type) { type.Field("wares", &Warehouse::wares); }

void Merchant::Describe(TypeBuilder<Merchant>& type) {
  type.Field("uuid", &Merchant::uuid);
  type.Field("title", &Merchant::title);
  type.Field("description", &Merchant::description);
  type.Field("merchantUI", &Merchant::merchantUI);
  type.Field("warehouse", &Merchant::warehouse);
  type.Field("purchasePercent", &Merchant::purchasePercent);
  type.Field("sellPercent", &Merchant::sellPercent);
}
QUORVEL_REGISTER(Merchant);

const Merchant::Ware* Merchant::FindWare(int itemID) const {
  for (const Ware& ware : warehouse.wares) {
    if (ware.item && ware.item->uuid == itemID) return &ware;
  }
  return nullptr;
}

double Merchant::PurchasePrice(const Item& item, int amount) const {
  return Scaled(BasePrice(item, amount), purchasePercent);
}

double Merchant::SellPrice(const Item& item, int amount) const { return Scaled(BasePrice(item, amount), sellPercent); }

int InventoryManager::BuyItem(int uuid, int amount, const Merchant* merchant) {
  const Handle<Item> item = RequireItem(uuid);
  const auto cost = [&](int units) {
    return merchant ? merchant->PurchasePrice(*item, units) : BasePrice(*item, units);
  };
  // The item is tested first because cost reads it. The purse must cover the whole order, even if
  // fewer units fit.
  if (!item || GetCurrency() < cost(amount)) return 0;
  const int added = AddItemToInventory(uuid, amount);
  // Priced anew for the units that fit: an order of 5 at 10 coins needs 50, but costs 30 if only 3
  // were added.
  if (added > 0) SubstractCurrency(TruncateToInt(cost(added)));
  return added;
}

bool InventoryManager::SellItem(int uuid, int amount, const Merchant* merchant) {
  const Handle<Item> item = RequireItem(uuid);
  // A sale is all or nothing. The sign needs its own test, since a negative amount would pass the
  // comparison with what is held.
  if (!item || amount < 0 || Held(uuid) < amount) return false;
  SubstractItemFromInventory(uuid, amount);
  AddCurrency(TruncateToInt(merchant ? merchant->SellPrice(*item, amount) : BasePrice(*item, amount)));
  return true;
}

void MerchantData::Describe(TypeBuilder<MerchantData>& type) {
  type.Field("merchantID", &MerchantData::merchantID);
  type.Field("itemID", &MerchantData::itemID);
  type.Field("remainingAmount", &MerchantData::remainingAmount);
}

void MerchantSaveData::Describe(TypeBuilder<MerchantSaveData>& type) {
  type.Field("warehouses", &MerchantSaveData::warehouses);
}
QUORVEL_REGISTER(MerchantManager);

MerchantData& MerchantManager::Enter(const MerchantData& entry) {
  const std::string key = entry.GetKey();
  MerchantData* existing = wares_.Find(key);
  // The assignment belongs to the last branch alone, so an existing entry is returned unchanged.
  return existing ? *existing : wares_[key] = entry;
}

int& MerchantManager::Stock(const Merchant& merchant, const Item& item) {
  const Merchant::Ware* ware = merchant.FindWare(item.uuid);
  // Counts only when the entry is first made; a later change of maxAmount does not reach a stock
  // already entered.
  const int initial = !ware ? kNotListed : ware->limitAmount ? ware->maxAmount : kUnlimited;
  return Enter({merchant.uuid, ToText(item.uuid), initial}).remainingAmount;
}

bool MerchantManager::BuyFromMerchant(const Merchant& merchant, const Item& item, int buyAmount) {
  // An unlisted item has stock -1, so even a request for 0 units is refused.
  if (Stock(merchant, item) < buyAmount) return false;
  const int bought = InventoryManager::Instance()->BuyItem(item.uuid, buyAmount, &merchant);
  // Looked up again rather than held as a reference across BuyItem, because a new entry would end
  // that reference. With 5 in stock, 4 asked for and 3 that fit, 2 remain.
  Stock(merchant, item) -= bought;
  return bought > 0;
}

bool MerchantManager::SellToMerchant(const Merchant& merchant, const Item& item, int sellAmount) {
  // Passing the merchant applies its sellPercent. Its wares are not consulted, so it also takes
  // items it does not list.
  return InventoryManager::Instance()->SellItem(item.uuid, sellAmount, &merchant);
}

MerchantSaveData MerchantManager::GetSaveData() {
  MerchantSaveData record;
  // The key is left out because Enter rebuilds it from the two ids.
  for (const auto& [key, entry] : wares_) record.warehouses.push_back(entry);
  return record;
}

void MerchantManager::OnLoad(const MerchantSaveData& record) {
  // Must come before the loop: Enter keeps what is already there, so the current stock would win
  // over the saved one.
  wares_.clear();
  for (const MerchantData& entry : record.warehouses) Enter(entry);
}

}  // namespace quorvel
