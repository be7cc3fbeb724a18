/*
 * Scripted actions that move items between containers and the player, show or hide the container
 * window, and hand out loot. For the container actions, Perform finds the container from the
 * invoker and passes it to PerformOn, where the derived class does its work. The loot action
 * stands outside that scheme, because it needs a container for only one of its two targets.
 */
#include "core/variables/properties.h"
#include "core/variables/targets.h"
#include "inventory/inventory_manager.h"
#include "inventory/loot_table.h"
#include "inventory/ui/container_window.h"

namespace quorvel {
namespace {

/// An action on the container of the object that `container` names. Without one it does nothing.
class IActionContainer : public InstantAction {
public:
  TargetGameObject container{GameObjectTarget::Invoker};

  static void Describe(TypeBuilder<IActionContainer>& type) { type.Field("container", &IActionContainer::container); }

  Handle<Container> GetContainer(Handle<GameObject> invoker) const {
    return container.GetComponent<Container>(invoker);
  }

  // Final, so that derived classes go through this test and PerformOn can take a reference that is
  // never null.
  void Perform(Handle<GameObject> invoker) final {
    if (const Handle<Container> found = GetContainer(invoker)) PerformOn(*found, invoker);
  }

protected:
  virtual void PerformOn(Container& box, Handle<GameObject> invoker) = 0;
};
QUORVEL_REGISTER(IActionContainer);

// Holds the item and amount that adding and removing share; the derived classes differ only in the
// call they make on the container.
class ContainerItemAction : public IActionContainer {
public:
  ItemHolder item;
  NumberProperty amount = 1;

  static void Describe(TypeBuilder<ContainerItemAction>& type) {
    type.Field("item", &ContainerItemAction::item);
    type.Field("amount", &ContainerItemAction::amount);
  }
};
QUORVEL_REGISTER(ContainerItemAction);

class ActionContainerAdd final : public ContainerItemAction {
  void PerformOn(Container& box, Handle<GameObject> invoker) override {
    // The item is tested because its uuid is read through the handle. The amount is worked out for
    // the invoker at each run, so it can differ between runs.
    if (item) box.AddItem(item->uuid, amount.GetInt(invoker));
  }
};
QUORVEL_REGISTER(ActionContainerAdd);

class ActionContainerRemove final : public ContainerItemAction {
  void PerformOn(Container& box, Handle<GameObject> invoker) override {
    if (item) box.RemoveItem(item->uuid, amount.GetInt(invoker));
  }
};
QUORVEL_REGISTER(ActionContainerRemove);

/// The player takes all that fits.
class ActionContainerRetrieve final : public IActionContainer {
  void PerformOn(Container& box, Handle<GameObject>) override {
    for (const Container::ItemData& entry : box.GetItems()) box.GiveToPlayer(entry.uuid, entry.amount);
  }
};
QUORVEL_REGISTER(ActionContainerRetrieve);

/// The player puts everything in, worn or not.
class ActionContainerDump final : public IActionContainer {
  void PerformOn(Container& box, Handle<GameObject>) override {
    // A copy, since auto drops any reference: TakeFromPlayer changes the inventory while the loop
    // runs, and walking the live collection could break the iteration.
    const auto held = InventoryManager::Instance()->GetPlayerInventory().items;
    // The largest int asks for as much as there is, so the held count need not be read here.
    for (const auto& entry : held) box.TakeFromPlayer(entry.first, std::numeric_limits<int>::max());
  }
};
QUORVEL_REGISTER(ActionContainerDump);

class ActionContainerUI final : public IActionContainer {
public:
  enum class Action { Open, Close };

  Action action = Action::Open;

  static void Describe(TypeBuilder<ActionContainerUI>& type) { type.Field("action", &ActionContainerUI::action); }

private:
  void PerformOn(Container& box, Handle<GameObject>) override {
    // Closing names no container, so it acts on whatever window is open. The action still needs
    // its own container to be found, or PerformOn is not reached.
    action == Action::Open ? ContainerUIManager::OpenContainer(box) : ContainerUIManager::CloseContainer();
  }
};
QUORVEL_REGISTER(ActionContainerUI);

class ActionLootTable final : public InstantAction {
public:
  enum class Target { PlayerInventory, Container };

  Handle<LootTable> lootTable;
  Target target = Target::PlayerInventory;
  TargetGameObject container{GameObjectTarget::Invoker};

  static void Describe(TypeBuilder<ActionLootTable>& type) {
    type.Field("lootTable", &ActionLootTable::lootTable);
    type.Field("target", &ActionLootTable::target);
    type.Field("container", &ActionLootTable::container);
  }

  void Perform(Handle<GameObject> invoker) override {
    // A missing table yields the default result, whose amount of 0 takes the same exit as a draw
    // without a drop.
    const LootTable::LootResult drop = lootTable ? lootTable->Get() : LootTable::LootResult();
    if (drop.amount == 0) return;
    if (target == Target::PlayerInventory) {
      // The item can be read without a test, because LootTable::Get returns an amount other than 0
      // only together with a set item.
      InventoryManager::Instance()->AddItemToInventory(drop.item->uuid, drop.amount);
    } else if (const Handle<Container> box = container.GetComponent<Container>(invoker)) {
      // Reached only if the container is found; otherwise the drop is placed nowhere, though Get
      // has already raised EVENT_LOOT for it.
      box->AddItem(drop.item->uuid, drop.amount);
    }
  }
};
QUORVEL_REGISTER(ActionLootTable);

}  // namespace
}  // namespace quorvel
