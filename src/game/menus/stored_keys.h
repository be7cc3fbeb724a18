#pragma once

#include "engine/storage/key_value_store.h"

namespace quorvel {

// The keys of the settings store that more than one menu knows.

inline constexpr std::string_view kSceneToLoadKey = "sceneToLoad";
/// 0 or missing for none, `kFreshStart`, or the slot that the level is loaded from.
inline constexpr std::string_view kSlotLoadedKey = "slotLoaded_";
inline constexpr std::string_view kQuickSaveSlotKey = "quickSaveSlot";
inline constexpr std::string_view kMusicValueKey = "musicValue";
inline constexpr std::string_view kSoundsValueKey = "_SoundsValue";

inline constexpr int kFreshStart = -1;

/// Whether the key holds some of a player's progress, which each account keeps apart, rather than an option that the
/// players of the device share: the slots, the quick save, the hero and the profiles.
inline bool IsProgressKey(std::string_view key) {
  for (const std::string_view prefix : {"slot_", "saveTriggerId_", "player.position.", "gamedata:"}) {
    if (key.starts_with(prefix)) return true;
  }
  return key == kSlotLoadedKey || key == kQuickSaveSlotKey || key == "QuickSaveDataIsPresent" ||
         key == "CurrentSelectedCharacter";
}

}  // namespace quorvel
