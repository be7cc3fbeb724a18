/*
 * Keeps a slot as separate entries in the settings store, whose keys end in the slot's number.
 * Read rebuilds a StoredSlot from them, and Write stores all of it by adding the percentage and
 * trigger to what WriteNames stores.
 */
#include "game/menus/slots/stored_slot.h"

#include "engine/base/format.h"
#include "engine/storage/key_value_store.h"

namespace quorvel {
namespace {

struct SlotKeys {
  explicit SlotKeys(int slotId) : id(ToText(slotId)) {}

  // Must stay the first member: the initialisers below use it, and members are initialised in
  // order of declaration. Slot 3 gives "slot_3" and "slot_saveName_3".
  std::string id;
  std::string used = "slot_" + id;
  std::string name = "slot_saveName_" + id;
  std::string scene = "slot_sceneName_" + id;
  std::string percentage = "slot_savePercentage_" + id;
  std::string trigger = "saveTriggerId_" + id;
};

}  // namespace

std::optional<StoredSlot> StoredSlot::Read(int slotId) {
  const KeyValueStore& store = ProgressStore();
  const SlotKeys keys(slotId);
  // A slot in use holds its own number, so "slot_3" has to contain 3. The HasKey test keeps slot 0
  // from passing when its key is missing.
  if (!store.HasKey(keys.used) || store.GetInt(keys.used) != slotId) return std::nullopt;
  return StoredSlot{store.GetString(keys.name), store.GetString(keys.scene), store.GetFloat(keys.percentage),
                    ReadTriggerId(slotId)};
}

int StoredSlot::ReadTriggerId(int slotId) { return ProgressStore().GetInt(SlotKeys(slotId).trigger); }

void StoredSlot::Write(int slotId) const {
  WriteNames(slotId);
  const SlotKeys keys(slotId);
  ProgressStore().SetFloat(keys.percentage, savePercentage);
  ProgressStore().SetInt(keys.trigger, saveTriggerId);
}

void StoredSlot::WriteNames(int slotId) const {
  const SlotKeys keys(slotId);
  ProgressStore().SetInt(keys.used, slotId);
  ProgressStore().SetString(keys.name, saveName);
  ProgressStore().SetString(keys.scene, sceneName);
}

std::string StoredSlot::PercentageText() const { return ToText(savePercentage) + "%"; }

}  // namespace quorvel
