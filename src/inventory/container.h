#pragma once

#include "core/save/saveable.h"
#include "core/services/serializable_dictionary.h"
#include "engine/scene/scene_event.h"
#include "inventory/item.h"

namespace quorvel {

struct ContainerData {
  struct ItemData {
    int uuid = 0;
    int amount = 0;

    static void Describe(TypeBuilder<ItemData>& type);
  };

  SerializableDictionaryBase<int, ItemData> items;

  static void Describe(TypeBuilder<ContainerData>& type);
};

/// A chest, a crate or a corpse: stacks of items that are saved.
class Container final : public Saveable<ContainerData> {
public:
  using ItemData = ContainerData::ItemData;

  struct InitData {
    ItemHolder item;
    int amount = 0;

    static void Describe(TypeBuilder<InitData>& type);
  };

  std::vector<InitData> initItems;
  Handle<GameObject> containerUI;           ///< In place of the game's window.
  SceneEvent<int, int> eventAdd, eventRmv;  ///< With the item and the amount. A load raises neither.

  static void Describe(TypeBuilder<Container>& type);

  void AddItem(int uuid, int amount = 1);
  void RemoveItem(int uuid, int amount = 1);
  int GetAmount(int uuid) const;
  std::vector<ItemData> GetItems() const;

  /// These two move as much of the amount as the one side has and the other takes, and give that number.
  int GiveToPlayer(int uuid, int amount);
  int TakeFromPlayer(int uuid, int amount);

  std::string GetUniqueName() override { return "container:" + GetID(); }
  ContainerData GetSaveData() override { return data_; }
  void ResetData() override;
  void OnLoad(const ContainerData& record) override;
  void Awake() override;

private:
  /// Without an event. Gives the number of units that the stack had room for.
  int Stack(int uuid, int amount);
  int RoomFor(int uuid) const { return std::numeric_limits<int>::max() - GetAmount(uuid); }

  ContainerData data_;
};

}  // namespace quorvel
