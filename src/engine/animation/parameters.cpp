/*
 * Keeps the parameters in a flat list that is searched by id. Entries are appended and never
 * erased, so a slot stays good for the table's lifetime.
 */
#include "engine/animation/parameters.h"

#include <utility>

namespace quorvel {

int ParameterTable::Slot(ParameterId id, float initial) {
  for (int slot = 0; slot < std::ssize(entries_); ++slot) {
    if (entries_[slot].id == id) return slot;
  }
  entries_.push_back({id, initial});
  return static_cast<int>(entries_.size()) - 1;
}

float ParameterTable::Get(ParameterId id) const {
  for (const Entry& entry : entries_) {
    if (entry.id == id) return entry.value;
  }
  return 0;
}

void ParameterTable::ClearTriggers() {
  for (Entry& entry : entries_) {
    if (entry.isTrigger) entry.value = 0;
  }
}

void ParameterTable::ClearUsedTriggers() {
  // The flag spares the walk in frames where no trigger was used.
  if (!std::exchange(anyUsed_, false)) return;
  for (Entry& entry : entries_) {
    if (std::exchange(entry.used, false)) entry.value = 0;
  }
}

}  // namespace quorvel
