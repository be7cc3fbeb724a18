/*
 * Fills in the parts that item rows share and lists the player's items by type. A row must have
 * its `item` set before it calls `ShowItem`, which reads the picture and texts from it.
 */
#include "inventory/ui/item_rows.h"

#include "engine/base/format.h"
#include "inventory/inventory_manager.h"

namespace quorvel {

void ItemRow::Describe(TypeBuilder<ItemRow>& type) {
  type.Field("image", &ItemRow::image);
  type.Field("textName", &ItemRow::textName);
  type.Field("textDescription", &ItemRow::textDescription);
  type.Reading("item", &ItemRow::item);
}
QUORVEL_REGISTER(ItemRow);

void ItemRow::ShowItem() const {
  // An item without a sprite leaves the picture that the row already has.
  if (image && item->sprite) image->sprite = item->sprite;
  if (textName) textName->text = item->itemName.GetText();
  if (textDescription) textDescription->text = item->itemDescription.GetText();
}

void ItemRow::ShowAmount(int amount, Handle<Text> text, Handle<GameObject> wrapper) {
  if (text) text->text = ToText(amount);
  // An amount of 0 keeps the wrapper visible, as 2 or more does.
  if (wrapper) wrapper->SetActive(amount != 1);
}

Handle<Button> ItemRow::BindButton(std::function<void()> click) {
  const Handle<Button> button = GetComponentInChildren<Button>(Inactive::Include);
  if (!button) return {};
  // The row's earlier call is removed first; otherwise it would count as one of the template's and
  // keep the new `click` from being bound.
  button->onClick.Forget(*this);
  if (button->onClick.calls.IsEmpty()) button->onClick.Listen(*this, std::move(click));
  return button;
}

std::vector<Handle<Item>> HeldItems(ItemTypeMask types) {
  const InventoryManager& inventory = *InventoryManager::Instance();
  std::vector<Handle<Item>> items;
  for (const auto& [uuid, count] : inventory.GetPlayerInventory().items) {
    const Handle<Item> item = inventory.FindItem(uuid);
    // One type in common is enough, and an entry gives one item however many units it counts.
    if (item->itemTypes.Overlaps(types)) items.push_back(item);
  }
  return items;
}

}  // namespace quorvel
