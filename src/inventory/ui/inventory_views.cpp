/*
 * Keeps the player's item list, equipment slots, currency and weight in step with the inventory.
 * Each view subscribes to the manager's events when enabled, refreshes at once to catch up on what
 * it missed, and unsubscribes when disabled. A refresh reads the manager anew; only the item list
 * keeps rows from one refresh to the next. Input goes the other way: a click or a drop on a slot
 * asks the manager for the change, and the slot redraws when the matching event is raised.
 */
#include "core/services/hooks.h"
#include "engine/base/format.h"
#include "inventory/inventory_manager.h"
#include "inventory/ui/item_ui.h"

namespace quorvel {

void ItemsListUI::Describe(TypeBuilder<ItemsListUI>& type) {
  type.Field("container", &ItemsListUI::container);
  type.Field("prefabItem", &ItemsListUI::prefabItem);
  type.Field("itemTypes", &ItemsListUI::itemTypes);
  type.Operation("SetItemTypes", &ItemsListUI::SetItemTypes);
  type.Operation("UpdateItems", &ItemsListUI::UpdateItems);
}
QUORVEL_REGISTER(ItemsListUI);

void ItemsListUI::SetItemTypes(ItemTypeMask types) {
  itemTypes = types;
  UpdateItems();
}

void ItemsListUI::UpdateItems() {
  const std::vector<Handle<Item>> items = HeldItems(itemTypes);
  // An empty list needs no prefab, and going on lets `Update` destroy the rows left from before.
  if (!prefabItem && !items.empty()) {
    return LogError("No inventory item UI prefab found. Fill the required field at {0}",
                    "Quorvel/Preferences and head to Inventory -> Settings");
  }
  TryStep(*this, [&] {
    currentItems_.Update(items, prefabItem, container->transform(), [](ItemUI& row, Item& item, bool isNew) {
      const int amount = InventoryManager::Instance()->GetInventoryAmountOfItem(item.uuid);
      // `Setup` also attaches listeners, so a row that is kept must get `UpdateUI` instead, or it
      // would be given them again.
      isNew ? row.Setup(item, amount) : row.UpdateUI(item, amount);
    });
  });
}

void ItemsListUI::OnEnable() {
  const auto inventory = InventoryManager::Instance();
  inventory->eventChangePlayerInventory.Listen(*this, &ItemsListUI::UpdateItems);
  inventory->onReloaded.Listen(*this, &ItemsListUI::UpdateItems);
  UpdateItems();
}

void ItemsListUI::OnDisable() {
  // Has to name the same events as `OnEnable`; one left out would go on refreshing a disabled
  // list.
  InventoryManager::StopListening(*this, &InventoryManager::eventChangePlayerInventory, &InventoryManager::onReloaded);
}

void EquipSlotUI::Describe(TypeBuilder<EquipSlotUI>& type) {
  type.Field("itemType", &EquipSlotUI::itemType);
  type.Field("equipmentImage", &EquipSlotUI::equipmentImage);
  type.Field("equipmentText", &EquipSlotUI::equipmentText);
  type.Field("frameImage", &EquipSlotUI::frameImage);
  type.Field("onUnequipped", &EquipSlotUI::onUnequipped);
  type.Field("onEquipped", &EquipSlotUI::onEquipped);
  type.Field("onHighlight", &EquipSlotUI::onHighlight);
  type.Reading("item", &EquipSlotUI::GetItem);
}
QUORVEL_REGISTER(EquipSlotUI);

Handle<Item> EquipSlotUI::GetItem() const {
  // The slot stores no item of its own. The manager's answer for the player and `itemType` decides
  // both the look and what a click takes off.
  return InventoryManager::Instance()->GetEquip(HookPlayer::GetGameObject(), itemType);
}

void EquipSlotUI::OnDrop(const Item& item) const {
  // The slot does not compare the item's types with its own, and it redraws nothing here:
  // `UpdateUI` waits for `eventOnEquip`.
  InventoryManager::Instance()->Equip(HookPlayer::GetGameObject(), item.uuid, itemType);
}

void EquipSlotUI::OnPointerClick(const PointerEventData&) {
  if (const Handle<Item> item = GetItem())
    InventoryManager::Instance()->Unequip(HookPlayer::GetGameObject(), item->uuid);
}

void EquipSlotUI::UpdateUI() {
  const Handle<Item> item = GetItem();
  if (frameImage) frameImage->sprite = item ? onEquipped : onUnequipped;
  // A free slot is written too, or the picture and name of the item worn before would stay.
  if (equipmentImage) equipmentImage->overrideSprite = item ? item->sprite : nullptr;
  if (equipmentText) equipmentText->text = item ? item->itemName.GetText() : "";
}

void EquipSlotUI::OnEnable() {
  InventoryManager::Instance()->eventOnEquip.Listen(*this, &EquipSlotUI::UpdateUI);
  InventoryManager::Instance()->eventOnUnequip.Listen(*this, &EquipSlotUI::UpdateUI);
  UpdateUI();
}

void EquipSlotUI::OnDisable() {
  InventoryManager::StopListening(*this, &InventoryManager::eventOnEquip, &InventoryManager::eventOnUnequip);
}

namespace {

/// A text that follows one of the inventory's events while it is enabled.
class InventoryLabel : public Component {
public:
  Handle<Text> text;

  static void Describe(TypeBuilder<InventoryLabel>& type) { type.Field("text", &InventoryLabel::text); }

  void OnEnable() override {
    const auto inventory = InventoryManager::Instance();
    (*inventory.*event_).Listen(*this, &InventoryLabel::UpdateUI);
    inventory->onReloaded.Listen(*this, &InventoryLabel::UpdateUI);
    // The first text is composed here and not in the constructor, where a call to `Compose` would
    // not reach the subclass.
    UpdateUI();
  }
  // `event_` never changes after construction, so this is the same event that `OnEnable`
  // subscribed to.
  void OnDisable() override { InventoryManager::StopListening(*this, event_, &InventoryManager::onReloaded); }

protected:
  // The subclass picks its event as a pointer to a member, which is applied to the manager only in
  // `OnEnable`. No manager is needed while a label is being constructed.
  explicit InventoryLabel(Event<> InventoryManager::*event) : event_(event) {}
  // Returns the whole text, which replaces the former one at each refresh.
  virtual std::string Compose(const InventoryManager& inventory) const = 0;

private:
  void UpdateUI() {
    if (text) text->text = Compose(*InventoryManager::Instance());
  }

  Event<> InventoryManager::*const event_;
};
QUORVEL_REGISTER(InventoryLabel);

class CurrencyUI final : public InventoryLabel {
public:
  CurrencyUI() : InventoryLabel(&InventoryManager::eventChangePlayerCurrency) {}

private:
  std::string Compose(const InventoryManager& inventory) const override { return ToText(inventory.GetCurrency()); }
};
QUORVEL_REGISTER(CurrencyUI);

class WeightUI final : public InventoryLabel {
public:
  std::string format = "{0} / {1}";  ///< Of the carried weight and the limit.

  WeightUI() : InventoryLabel(&InventoryManager::eventChangePlayerInventory) {}
  static void Describe(TypeBuilder<WeightUI>& type) { type.Field("format", &WeightUI::format); }

private:
  std::string Compose(const InventoryManager& inventory) const override {
    // `{0}` takes the carried weight and `{1}` the limit, so a `format` of "{1} ({0})" puts the
    // limit first. Swapping the arguments here would change the meaning of formats already set in
    // content.
    return Format(format, inventory.GetCurrentWeight(), inventory.GetMaxWeight());
  }
};
QUORVEL_REGISTER(WeightUI);

}  // namespace
}  // namespace quorvel
