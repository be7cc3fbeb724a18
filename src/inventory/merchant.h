#pragma once

#include "core/save/saveable_service.h"
#include "core/services/serializable_dictionary.h"
#include "core/variables/properties.h"
#include "inventory/item.h"

namespace quorvel {

class Merchant final : public Asset {
public:
  struct Ware {
    ItemHolder item;
    bool limitAmount = false;
    int maxAmount = 10;  ///< The stock at the start, when it is limited.

    static void Describe(TypeBuilder<Ware>& type);
  };

  struct Warehouse {
    std::vector<Ware> wares;

    static void Describe(TypeBuilder<Warehouse>& type);
  };

  std::string uuid;  ///< What saves know its stock by.
  std::string title;
  std::string description;
  Handle<GameObject> merchantUI;  ///< In place of the game's window.
  Warehouse warehouse;
  NumberProperty purchasePercent = 1;  ///< Factors of the price, read for the player.
  NumberProperty sellPercent = 0.8f;

  static void Describe(TypeBuilder<Merchant>& type);

  /// The first ware of that item, or null.
  const Ware* FindWare(int itemID) const;

  /// What the player pays, and gets, for all the units together: rounded down, and perhaps more than a purse holds.
  double PurchasePrice(const Item& item, int amount = 1) const;
  double SellPrice(const Item& item, int amount = 1) const;
};

struct MerchantData {
  std::string merchantID;
  std::string itemID;
  int remainingAmount = 0;

  static void Describe(TypeBuilder<MerchantData>& type);
  std::string GetKey() const { return merchantID + ":" + itemID; }
};

struct MerchantSaveData {
  std::vector<MerchantData> warehouses;

  static void Describe(TypeBuilder<MerchantSaveData>& type);
};

/// Remembers every merchant's stock.
class MerchantManager final : public SaveableService<MerchantManager, MerchantSaveData> {
public:
  static constexpr int kUnlimited = std::numeric_limits<int>::max();  ///< It counts down like any other stock.
  static constexpr int kNotListed = -1;

  int GetMerchantAmount(const Merchant& merchant, const Item& item) { return Stock(merchant, item); }
  bool BuyFromMerchant(const Merchant& merchant, const Item& item, int buyAmount);
  /// What is sold does not join the stock.
  bool SellToMerchant(const Merchant& merchant, const Item& item, int sellAmount);

  std::string GetUniqueName() override { return "merchant"; }
  MerchantSaveData GetSaveData() override;
  void ResetData() override { wares_.clear(); }
  void OnLoad(const MerchantSaveData& record) override;

private:
  /// Good until the next entry is made.
  int& Stock(const Merchant& merchant, const Item& item);
  /// An entry that is already there wins.
  MerchantData& Enter(const MerchantData& entry);

  SerializableDictionaryBase<std::string, MerchantData> wares_;
};

}  // namespace quorvel
