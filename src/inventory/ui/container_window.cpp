/*
 * Shows what a container holds beside what the player holds, and moves one unit across for a
 * click. Opening binds the window to one container, fills both lists and subscribes `UpdateItems`
 * to the container's and the player's events; closing drops those subscriptions. A click runs from
 * the row's button through `OnClickButton` to `MoveOne`, which asks the container for the transfer
 * and then raises `onAdd` or `onRemove`.
 */
#include "inventory/ui/container_window.h"

namespace quorvel {

class IContainerUIItem : public ItemRow {
public:
  Handle<GameObject> wrapAmount;
  Handle<Text> textAmount;

  static void Describe(TypeBuilder<IContainerUIItem>& type) {
    type.Field("wrapAmount", &IContainerUIItem::wrapAmount);
    type.Field("textAmount", &IContainerUIItem::textAmount);
    type.Operation("OnClickButton", &IContainerUIItem::OnClickButton);
  }

  // Must run before `UpdateUI`: it stores the window and the item that `ShowItem`, `GetAmount` and
  // `MoveOne` read. `Fill` calls it for new rows only.
  void Setup(ContainerUIManager& window, Item& shown) {
    containerUIManager = window;
    item = shown;
    BindButton([this] { OnClickButton(); });
  }

  void UpdateUI() {
    ShowItem();
    ShowAmount(GetAmount(), textAmount, wrapAmount);
  }

  void OnClickButton() {
    // A closed window may still be fading out.
    TryStep(*this, [&] {
      // `Close` leaves `currentContainer` set, so a container alone does not mean that the window
      // is open.
      if (containerUIManager->IsOpen() && containerUIManager->currentContainer) {
        MoveOne(*containerUIManager->currentContainer);
      }
    });
  }

protected:
  virtual int GetAmount() const = 0;
  virtual void MoveOne(Container& container) = 0;

  Handle<ContainerUIManager> containerUIManager;
};
QUORVEL_REGISTER(IContainerUIItem);

class ContainerUIItemBox final : public IContainerUIItem {
  // `UpdateItems` lists stored items only when there is a `currentContainer`. Without one the list
  // is empty, and `Fill` removes these rows instead of asking them for an amount.
  int GetAmount() const override { return containerUIManager->currentContainer->GetAmount(item->uuid); }
  void MoveOne(Container& container) override {
    // The event reports a transfer, not a click: a result of 0 raises nothing.
    if (container.GiveToPlayer(item->uuid, 1) > 0) containerUIManager->onRemove.Raise(item->uuid);
  }
};
QUORVEL_REGISTER(ContainerUIItemBox);

class ContainerUIItemPlayer final : public IContainerUIItem {
  int GetAmount() const override { return InventoryManager::Instance()->GetInventoryAmountOfItem(item->uuid); }
  void MoveOne(Container& container) override {
    if (container.TakeFromPlayer(item->uuid, 1) > 0) containerUIManager->onAdd.Raise(item->uuid);
  }
};
QUORVEL_REGISTER(ContainerUIItemPlayer);

void ContainerUIManager::Describe(TypeBuilder<ContainerUIManager>& type) {
  type.Field("scrollContainer", &ContainerUIManager::scrollContainer);
  type.Field("scrollPlayer", &ContainerUIManager::scrollPlayer);
  type.Field("playerTypes", &ContainerUIManager::playerTypes);
  type.Field("itemUIPrefabContainer", &ContainerUIManager::itemUIPrefabContainer);
  type.Field("itemUIPrefabPlayer", &ContainerUIManager::itemUIPrefabPlayer);
  type.Field("onAdd", &ContainerUIManager::onAdd);
  type.Field("onRemove", &ContainerUIManager::onRemove);
  type.Reading("currentContainer", &ContainerUIManager::currentContainer);
  type.Operation("Close", &ContainerUIManager::Close);
  type.Operation("ChangePlayerTypes", &ContainerUIManager::ChangePlayerTypes);
  type.Operation("UpdateItems", &ContainerUIManager::UpdateItems);
}
QUORVEL_REGISTER(ContainerUIManager);

void ContainerUIManager::OpenContainer(Container& container) {
  // A window that already exists is reused, whatever template this container names.
  const auto window = RequireInstance(container.containerUI, &DatabaseInventory::InventorySettings::containerUIPrefab);
  if (window) window->Open(container);
}

void ContainerUIManager::CloseContainer() {
  if (Instance()) Instance()->Close();
}

void ContainerUIManager::Open(Container& container) {
  // Has to come before the assignment, because `Close` removes the listeners from the container
  // that `currentContainer` still names.
  Close();
  currentContainer = container;
  Show();
  // Subscribing while the window is not open would leave listeners behind, since `Close` returns
  // early for a closed window.
  if (!IsOpen()) return;
  UpdateItems();
  FollowPlayer(&ContainerUIManager::UpdateItems);
  container.eventAdd.Listen(*this, &ContainerUIManager::UpdateItems);
  container.eventRmv.Listen(*this, &ContainerUIManager::UpdateItems);
}

void ContainerUIManager::Close() {
  if (!IsOpen()) return;
  Hide();
  StopFollowingPlayer();
  if (!currentContainer) return;
  currentContainer->eventAdd.Forget(*this);
  currentContainer->eventRmv.Forget(*this);
}

void ContainerUIManager::ChangePlayerTypes(ItemTypeMask itemTypes) {
  playerTypes = itemTypes;
  UpdateItems();
}

void ContainerUIManager::UpdateItems() {
  std::vector<Handle<Item>> stored;
  if (currentContainer) {
    for (const Container::ItemData& entry : currentContainer->GetItems()) {
      // An entry whose uuid the manager cannot resolve gets no row.
      if (const Handle<Item> item = InventoryManager::Instance()->FindItem(entry.uuid)) stored.push_back(item);
    }
  }
  // Each list has a step of its own. `Create` throws for a prefab that lacks the row's component,
  // and does so within the step of the list concerned.
  TryStep(*this, [&] { Fill(containerItems_, stored, itemUIPrefabContainer, *scrollContainer); });
  TryStep(*this, [&] { Fill(playerItems_, HeldItems(playerTypes), itemUIPrefabPlayer, *scrollPlayer); });
}

template <class Row>
void ContainerUIManager::Fill(ItemRows<Row>& rows, const std::vector<Handle<Item>>& items, Handle<GameObject> prefab,
                              ScrollRect& view) {
  // Rows are matched by uuid. If 3 and 5 are shown and the new list has 5 and 8, row 5 is only
  // updated, 8 is created and set up, and 3 is destroyed.
  rows.Update(items, prefab, Handle(view.Content())->transform(), [this](Row& row, Item& item, bool isNew) {
    if (isNew) row.Setup(*this, item);
    row.UpdateUI();
  });
}

}  // namespace quorvel
