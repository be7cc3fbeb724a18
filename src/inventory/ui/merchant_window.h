/*
 * Declares the trading window, which keeps one list of rows for the merchant and one for the
 * player. The static calls find the window and pass on to the member functions, which work on the
 * merchant stored in it.
 */
#pragma once

#include "engine/ui/scroll_rect.h"
#include "inventory/merchant.h"
#include "inventory/ui/item_rows.h"
#include "inventory/ui/item_window.h"

namespace quorvel {

// Both are defined in the window's source file; here the names are enough to declare the row
// lists.
class MerchantUIItemPlayer;
class MerchantUIItemSeller;

/// A merchant's wares beside the player's items. A click buys or sells one unit.
class MerchantUIManager final : public ItemWindow<MerchantUIManager> {
public:
  static constexpr int TIME_LAYER = 201;
  static constexpr std::string_view DEFAULT_UI_PATH = "Quorvel/Inventory/MerchantUI";

  Handle<ScrollRect> scrollMerchant, scrollPlayer;
  Handle<Text> textTitle, textDescription;
  // Filters the player's side only; the merchant's wares are all listed.
  ItemTypeMask playerTypes = kAllItemTypes;
  Handle<GameObject> itemUIPrefabSeller, itemUIPrefabPlayer;
  SceneEvent<int> onBuy, onCantBuy, onSell, onCantSell;  ///< With the item that was clicked.
  // Still set after `Close`, so use `IsOpen` to learn whether trading is going on.
  Handle<Merchant> currentMerchant;

  MerchantUIManager() : ItemWindow("merchantRoot") {}
  static void Describe(TypeBuilder<MerchantUIManager>& type);

  static void OpenMerchant(Merchant& merchant);
  static void CloseMerchant();

  void Open(Merchant& merchant);
  void Close();
  void ChangePlayerTypes(ItemTypeMask itemTypes);
  void UpdateItems();

private:
  ItemRows<MerchantUIItemSeller> merchantItems_;
  ItemRows<MerchantUIItemPlayer> playerItems_;
};

}  // namespace quorvel
