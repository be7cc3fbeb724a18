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

}  // namespace quorvel
