#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/event.h"
#include "inventory/item.h"

namespace quorvel {

/// Picks at most one stack. An entry's chance is its weight over the sum of all weights.
class LootTable final : public Asset {
public:
  struct Loot {
    ItemHolder item;
    int amount = 1;
    int weight = 1;

    static void Describe(TypeBuilder<Loot>& type);
  };

  struct LootResult {
    Handle<Item> item;
    int amount = 0;  ///< 0 when nothing drops.
  };

  /// Every real drop of every table.
  static inline PerRun<Event<LootResult>> EVENT_LOOT;

  int noDropWeight = 0;
  std::vector<Loot> loot;

  static void Describe(TypeBuilder<LootTable>& type);

  LootResult Get() const;
};

}  // namespace quorvel
