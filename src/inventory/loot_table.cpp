/*
 * Draws one weighted entry from a table and announces a real drop through the event that all
 * tables share.
 */
#include "inventory/loot_table.h"

#include "engine/math/random.h"

namespace quorvel {

void LootTable::Loot::Describe(TypeBuilder<Loot>& type) {
  type.Field("item", &Loot::item);
  type.Field("amount", &Loot::amount);
  type.Field("weight", &Loot::weight);
}

void LootTable::Describe(TypeBuilder<LootTable>& type) {
  type.Field("noDropWeight", &LootTable::noDropWeight);
  type.Field("loot", &LootTable::loot);
}
QUORVEL_REGISTER(LootTable);

LootTable::LootResult LootTable::Get() const {
  // Negative weights count as 0 here and in the draw below; the two must agree.
  std::uint64_t total = std::max(noDropWeight, 0);
  for (const Loot& entry : loot) total += std::max(entry.weight, 0);
  if (total == 0) return {};

  // With noDropWeight 2 and weights 3 and 5, total is 10: 0 to 2 picks the first entry, 3 to 7 the
  // second, and 8 or 9 passes both, so nothing drops.
  auto draw = static_cast<std::int64_t>(Random().Next() % total);
  for (const Loot& entry : loot) {
    draw -= std::max(entry.weight, 0);
    if (draw >= 0) continue;
    // Listeners can rely on a set item and a positive amount.
    if (!entry.item || entry.amount <= 0) return {};
    const LootResult result{entry.item.item, entry.amount};
    EVENT_LOOT->Raise(result);
    return result;
  }
  return {};
}

}  // namespace quorvel
