#pragma once

#include "inventory/ui/item_rows.h"

namespace quorvel {

/// One of the player's items. A click uses it; a drag takes it to a drop trigger, a slot, another item or the ground.
class ItemUI final : public ItemRow {
public:
  Handle<Graphic> color;  ///< Takes the item's colour.
  Handle<GameObject> containerAmount;
  Handle<Text> textAmount;
  Handle<GameObject> equipped;  ///< Shown while the player wears the item.
  SceneEvent<> eventOnHoverEnter, eventOnHoverExit;

  static void Describe(TypeBuilder<ItemUI>& type);

  void Setup(Item& shown, int amount);
  void UpdateUI(Item& shown, int amount);
  void OnClick();

  void OnDisable() override;

private:
  void OnDragBegin(const PointerEventData& event);
  void OnDragMove(const PointerEventData& event);
  void OnDragEnd(const PointerEventData& event);
  void EndDragLook();
  /// Makes this row and the one that it is held over look pressed; none for both to look normal.
  void ShowPair(Handle<ItemUI> other);
  void DropInWorld(const PointerEventData& event);

  Handle<Button> button_;
  Handle<Button> pairedButton_;
  bool dragging_ = false;
};

/// The player's items of some types, as rows.
class ItemsListUI final : public Component {
public:
  Handle<RectTransform> container;
  Handle<GameObject> prefabItem;
  ItemTypeMask itemTypes = kAllItemTypes;

  static void Describe(TypeBuilder<ItemsListUI>& type);

  void SetItemTypes(ItemTypeMask types);
  void UpdateItems();

  void OnEnable() override;
  void OnDisable() override;

private:
  ItemRows<ItemUI> currentItems_;
};

/// One of the player's equipment slots. A click empties it.
class EquipSlotUI final : public Component, public IPointerClickHandler {
public:
  int itemType = 1;
  Handle<Image> equipmentImage;  ///< Its own sprite shows while the slot is free.
  Handle<Text> equipmentText;
  Handle<Image> frameImage;
  Handle<Sprite> onUnequipped, onEquipped;  ///< For the frame.
  Handle<Sprite> onHighlight;               ///< Accepted in content, and not shown.

  static void Describe(TypeBuilder<EquipSlotUI>& type);

  void OnDrop(const Item& item) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEventData&) override;

private:
  Handle<Item> GetItem() const;
  void UpdateUI();
};

}  // namespace quorvel
