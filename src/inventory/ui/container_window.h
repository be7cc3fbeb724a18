#pragma once

#include "engine/ui/scroll_rect.h"
#include "inventory/container.h"
#include "inventory/ui/item_rows.h"
#include "inventory/ui/item_window.h"

namespace quorvel {

class ContainerUIItemBox;
class ContainerUIItemPlayer;

/// A container's stacks beside the player's. A click moves one unit across.
class ContainerUIManager final : public ItemWindow<ContainerUIManager> {
public:
  static constexpr int TIME_LAYER = 202;
  static constexpr std::string_view DEFAULT_UI_PATH = "Quorvel/Inventory/ContainerUI";

  Handle<ScrollRect> scrollContainer, scrollPlayer;
  ItemTypeMask playerTypes = kAllItemTypes;
  Handle<GameObject> itemUIPrefabContainer, itemUIPrefabPlayer;
  SceneEvent<int> onAdd, onRemove;  ///< With the item that a click put in, or took out.
  Handle<Container> currentContainer;

  ContainerUIManager() : ItemWindow("containerRoot") {}
  static void Describe(TypeBuilder<ContainerUIManager>& type);

  static void OpenContainer(Container& container);
  static void CloseContainer();

  void Open(Container& container);
  void Close();
  void ChangePlayerTypes(ItemTypeMask itemTypes);
  void UpdateItems();

private:
  template <class Row>
  void Fill(ItemRows<Row>& rows, const std::vector<Handle<Item>>& items, Handle<GameObject> prefab, ScrollRect& view);

  ItemRows<ContainerUIItemBox> containerItems_;
  ItemRows<ContainerUIItemPlayer> playerItems_;
};

}  // namespace quorvel
