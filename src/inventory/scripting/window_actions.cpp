/*
 * Lets scripted actions open and close the inventory and merchant windows and change which item
 * types a list shows. Each action exposes its settings through `Describe` and acts in `Perform`,
 * which ignores the game object it is given. The actions keep no record of what is open; the
 * window managers and the list hold that state and do the work.
 */
#include "inventory/ui/inventory_window.h"
#include "inventory/ui/item_ui.h"
#include "inventory/ui/merchant_window.h"

namespace quorvel {
namespace {

enum class ACTION_TYPE { Open, Close };

class ActionInventoryMenu final : public InstantAction {
public:
  enum class MENU_TYPE { Inventory };

  MENU_TYPE menuType = MENU_TYPE::Inventory;
  ACTION_TYPE actionType = ACTION_TYPE::Open;

  static void Describe(TypeBuilder<ActionInventoryMenu>& type) {
    type.Field("menuType", &ActionInventoryMenu::menuType);
    type.Field("actionType", &ActionInventoryMenu::actionType);
  }

  void Perform(Handle<GameObject>) override {
    // A value added to `MENU_TYPE` does nothing until it is handled here.
    if (menuType != MENU_TYPE::Inventory) return;
    actionType == ACTION_TYPE::Open ? InventoryUIManager::OpenInventory() : InventoryUIManager::CloseInventory();
  }
};
QUORVEL_REGISTER(ActionInventoryMenu);

class ActionMerchantMenu final : public InstantAction {
public:
  ACTION_TYPE actionType = ACTION_TYPE::Open;
  Handle<Merchant> merchant;

  static void Describe(TypeBuilder<ActionMerchantMenu>& type) {
    type.Field("actionType", &ActionMerchantMenu::actionType);
    type.Field("merchant", &ActionMerchantMenu::merchant);
  }

  void Perform(Handle<GameObject>) override {
    // Closing is handled first because it needs no merchant; opening with an empty `merchant` does
    // nothing.
    if (actionType == ACTION_TYPE::Close) return MerchantUIManager::CloseMerchant();
    if (merchant) MerchantUIManager::OpenMerchant(*merchant);
  }
};
QUORVEL_REGISTER(ActionMerchantMenu);

class ActionItemsListType final : public InstantAction {
public:
  Handle<ItemsListUI> itemsListUI;
  ItemTypeMask itemTypes = kAllItemTypes;

  static void Describe(TypeBuilder<ActionItemsListType>& type) {
    type.Field("itemsListUI", &ActionItemsListType::itemsListUI);
    type.Field("itemTypes", &ActionItemsListType::itemTypes);
  }

  void Perform(Handle<GameObject>) override {
    // The list stores this mask and uses it for its later refreshes, so the filter lasts until
    // another one is set.
    if (itemsListUI) itemsListUI->SetItemTypes(itemTypes);
  }
};
QUORVEL_REGISTER(ActionItemsListType);

}  // namespace
}  // namespace quorvel
