/*
 * Draws the two sides of a trading window and turns a click on a row into a trade of one unit.
 * Opening the window stores the merchant and builds one row per ware and one per held item; both
 * kinds share a base class that binds the button and leaves drawing and trading to the subclass. A
 * click runs from the row to the merchant manager, and the outcome is raised on the window's
 * events with the item's uuid. Rows read the merchant from the window at the time of the click, so
 * `currentMerchant` must be set before a row is drawn or used.
 */
#include "inventory/ui/merchant_window.h"

#include "engine/base/format.h"
#include "engine/ui/canvas.h"

namespace quorvel {

class IMerchantUIItem : public ItemRow {
public:
  Handle<Text> textPrice;

  static void Describe(TypeBuilder<IMerchantUIItem>& type) {
    type.Field("textPrice", &IMerchantUIItem::textPrice);
    type.Operation("OnClickButton", &IMerchantUIItem::OnClickButton);
  }

  // Called by `UpdateItems` for new rows only, so the button is bound once per row. It must run
  // before `UpdateUI`, which reads `item`.
  void Setup(MerchantUIManager& window, Item& shown) {
    merchantUIManager_ = window;
    item = shown;
    BindButton([this] { OnClickButton(); });
  }

  virtual void UpdateUI(const Merchant& merchant) = 0;

  void OnClickButton() {
    // A closed window may still be fading out.
    TryStep(*this, [&] {
      if (merchantUIManager_->IsOpen()) TradeOne(*merchantUIManager_, *merchantUIManager_->currentMerchant);
    });
  }

protected:
  // Trades one unit of `item` and raises the matching event on the window. Reached only through
  // `OnClickButton`, after the window was found open.
  virtual void TradeOne(MerchantUIManager& window, const Merchant& merchant) = 0;

  void ShowPrice(double price) const {
    // The fraction is cut off, not rounded: 12.75 is shown as 12. Only the text is affected, not
    // the price that the caller holds.
    if (textPrice) textPrice->text = ToText(TruncateToInt(price));
  }

private:
  Handle<MerchantUIManager> merchantUIManager_;
};
QUORVEL_REGISTER(IMerchantUIItem);

class MerchantUIItemSeller final : public IMerchantUIItem {
public:
  Handle<CanvasGroup> canvasGroup;  ///< Locked while the ware is too dear or sold out.
  Handle<GameObject> wrapAmount;    ///< Shown for a limited ware.
  Handle<Text> textCurrentAmount, textMaxAmount;

  static void Describe(TypeBuilder<MerchantUIItemSeller>& type) {
    type.Field("canvasGroup", &MerchantUIItemSeller::canvasGroup);
    type.Field("wrapAmount", &MerchantUIItemSeller::wrapAmount);
    type.Field("textCurrentAmount", &MerchantUIItemSeller::textCurrentAmount);
    type.Field("textMaxAmount", &MerchantUIItemSeller::textMaxAmount);
  }

  // Needs a merchant whose wares include this row's item, as is the case for the rows that
  // `UpdateItems` builds from the warehouse.
  void UpdateUI(const Merchant& merchant) override {
    const Merchant::Ware& ware = *merchant.FindWare(item->uuid);
    const int remaining = MerchantManager::Instance()->GetMerchantAmount(merchant, *item);
    const double price = merchant.PurchasePrice(*item);
    ShowItem();
    ShowPrice(price);
    if (wrapAmount) wrapAmount->SetActive(ware.limitAmount);
    if (textCurrentAmount) textCurrentAmount->text = ToText(remaining);
    if (textMaxAmount) textMaxAmount->text = ToText(ware.maxAmount);
    if (canvasGroup) {
      // The remaining count matters only for a limited ware. With `limitAmount` set and 0 left the
      // row is locked however much currency the player has; without it, a count of 0 locks
      // nothing.
      const bool inStock = !ware.limitAmount || remaining > 0;
      canvasGroup->interactable = inStock && InventoryManager::Instance()->GetCurrency() >= price;
    }
  }

private:
  void TradeOne(MerchantUIManager& window, const Merchant& merchant) override {
    // A refused purchase raises `onCantBuy` and leaves the row as it was drawn.
    if (!MerchantManager::Instance()->BuyFromMerchant(merchant, *item, 1)) return window.onCantBuy.Raise(item->uuid);
    UpdateUI(merchant);  // The stock falls after the inventory's events.
    // Raised after the redraw, so listeners find the row already showing the new stock.
    window.onBuy.Raise(item->uuid);
  }
};
QUORVEL_REGISTER(MerchantUIItemSeller);

class MerchantUIItemPlayer final : public IMerchantUIItem {
public:
  Handle<GameObject> wrapAmount;
  Handle<Text> textAmount;

  static void Describe(TypeBuilder<MerchantUIItemPlayer>& type) {
    type.Field("wrapAmount", &MerchantUIItemPlayer::wrapAmount);
    type.Field("textAmount", &MerchantUIItemPlayer::textAmount);
  }

  void UpdateUI(const Merchant& merchant) override {
    ShowItem();
    ShowPrice(merchant.SellPrice(*item));
    ShowAmount(InventoryManager::Instance()->GetInventoryAmountOfItem(item->uuid), textAmount, wrapAmount);
  }

private:
  // Unlike the seller's row, this one does not redraw itself after a trade; `Open` hands
  // `UpdateItems` to `FollowPlayer` instead.
  void TradeOne(MerchantUIManager& window, const Merchant& merchant) override {
    const bool sold = MerchantManager::Instance()->SellToMerchant(merchant, *item, 1);
    (sold ? window.onSell : window.onCantSell).Raise(item->uuid);
  }
};
QUORVEL_REGISTER(MerchantUIItemPlayer);

void MerchantUIManager::Describe(TypeBuilder<MerchantUIManager>& type) {
  type.Field("scrollMerchant", &MerchantUIManager::scrollMerchant);
  type.Field("scrollPlayer", &MerchantUIManager::scrollPlayer);
  type.Field("textTitle", &MerchantUIManager::textTitle);
  type.Field("textDescription", &MerchantUIManager::textDescription);
  type.Field("playerTypes", &MerchantUIManager::playerTypes);
  type.Field("itemUIPrefabSeller", &MerchantUIManager::itemUIPrefabSeller);
  type.Field("itemUIPrefabPlayer", &MerchantUIManager::itemUIPrefabPlayer);
  type.Field("onBuy", &MerchantUIManager::onBuy);
  type.Field("onCantBuy", &MerchantUIManager::onCantBuy);
  type.Field("onSell", &MerchantUIManager::onSell);
  type.Field("onCantSell", &MerchantUIManager::onCantSell);
  type.Reading("currentMerchant", &MerchantUIManager::currentMerchant);
  type.Operation("Close", &MerchantUIManager::Close);
  type.Operation("ChangePlayerTypes", &MerchantUIManager::ChangePlayerTypes);
  type.Operation("UpdateItems", &MerchantUIManager::UpdateItems);
}
QUORVEL_REGISTER(MerchantUIManager);

void MerchantUIManager::OpenMerchant(Merchant& merchant) {
  const auto window = RequireInstance(merchant.merchantUI, &DatabaseInventory::InventorySettings::merchantUIPrefab);
  if (window) window->Open(merchant);
}

void MerchantUIManager::CloseMerchant() {
  // Closes an existing window only; with no instance there is nothing to do.
  if (Instance()) Instance()->Close();
}

void MerchantUIManager::Open(Merchant& merchant) {
  // Ends the session with the previous merchant first, including its following of the player, so
  // that reopening does not follow twice. Does nothing if the window is closed.
  Close();
  currentMerchant = merchant;
  Show();
  // If the window did not open after `Show`, no rows are built and the player is not followed.
  if (!IsOpen()) return;
  // Comes before `UpdateItems`, so that rows of the merchant shown before are not carried over to
  // this one.
  merchantItems_.Clear(Handle(scrollMerchant->Content())->transform());
  UpdateItems();
  if (textTitle) textTitle->text = merchant.title;
  if (textDescription) textDescription->text = merchant.description;
  FollowPlayer(&MerchantUIManager::UpdateItems);
}

void MerchantUIManager::Close() {
  // Makes a repeated call harmless. `currentMerchant` is left set, which is why a click has to ask
  // `IsOpen` and not just whether there is a merchant.
  if (!IsOpen()) return;
  Hide();
  StopFollowingPlayer();
}

void MerchantUIManager::ChangePlayerTypes(ItemTypeMask itemTypes) {
  playerTypes = itemTypes;
  UpdateItems();
}

void MerchantUIManager::UpdateItems() {
  // Before the first `Open` there is no merchant to price the items, so a call to
  // `ChangePlayerTypes` then only stores the mask.
  if (!currentMerchant) return;
  std::vector<Handle<Item>> wares;
  for (const Merchant::Ware& ware : currentMerchant->warehouse.wares) {
    // A ware with no item chosen gets no row.
    if (ware.item) wares.push_back(ware.item.item);
  }
  // Serves both lists, since it needs only the base class. A new row is set up before its first
  // drawing; a kept row is only redrawn.
  const auto show = [this](IMerchantUIItem& row, Item& item, bool isNew) {
    if (isNew) row.Setup(*this, item);
    row.UpdateUI(*currentMerchant);
  };
  merchantItems_.Update(wares, itemUIPrefabSeller, Handle(scrollMerchant->Content())->transform(), show);
  playerItems_.Update(HeldItems(playerTypes), itemUIPrefabPlayer, Handle(scrollPlayer->Content())->transform(), show);
}

}  // namespace quorvel
