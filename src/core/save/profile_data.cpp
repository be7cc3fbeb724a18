/*
 * Keeps the records around a saved game: when each profile was last saved, which scenes are open
 * and which keys a profile has written.
 */
#include "core/save/profile_data.h"

#include <unordered_set>

#include "engine/base/date_time.h"

namespace quorvel {

void SavesData::Profile::Describe(TypeBuilder<Profile>& type) { type.Field("date", &Profile::date); }

void SavesData::OnSave(int profile) { profiles[profile].date = ToText(DateTime::Now()); }

int SavesData::GetLastSave() const {
  int last = -1;
  DateTime latest;
  for (const auto& [number, profile] : profiles) {
    const std::optional<DateTime> date = DateTime::Parse(profile.date);
    // Dates that do not parse are passed over, so -1 remains if none is usable. Using `<=` keeps
    // the first of two equal dates.
    if (!date || *date <= latest) continue;
    last = number;
    latest = *date;
  }
  return last;
}

int SavesData::GetSavesCount() const { return profiles.Count(); }

const SavesData::Profile* SavesData::GetProfileInfo(int profile) const { return profiles.Find(profile); }

void ScenesData::Describe(TypeBuilder<ScenesData>& type) {
  type.Field("mainScene", &ScenesData::mainScene).Field("additiveScenes", &ScenesData::additiveScenes);
}

void ScenesData::Add(const std::string& name, LoadSceneMode mode) {
  // Any other mode replaces what was open, so the additive list starts afresh below.
  if (mode == LoadSceneMode::Additive) return additiveScenes.push_back(name);
  mainScene = name;
  additiveScenes.clear();
}

void ScenesData::Remove(const std::string& name) {
  // Removes one entry, the earliest, so a scene that was added twice stays listed once.
  const auto found = std::find(additiveScenes.begin(), additiveScenes.end(), name);
  if (found != additiveScenes.end()) additiveScenes.erase(found);
}

void KeysData::Describe(TypeBuilder<KeysData>& type) { type.Field("keys", &KeysData::keys); }

// Profile 3 gives `gamedata:03:key-references`. Another format would no longer find the indexes
// already stored.
std::string KeysData::GetKey(int profile) { return fmt::format("gamedata:{:02}:key-references", profile); }

void KeysData::Update(std::span<const IDataProvider::Change> written) {
  keys.reserve(keys.size() + written.size());  // The views below must stay good.
  std::unordered_set<std::string_view> known(keys.begin(), keys.end());
  for (const IDataProvider::Change& change : written) {
    // A key that occurs twice in `written` is appended once, because the first occurrence joins
    // `known` too.
    if (known.insert(change.key).second) keys.push_back(change.key);
  }
}

}  // namespace quorvel
