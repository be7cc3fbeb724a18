#pragma once

#include "core/save/data_provider.h"
#include "core/services/serializable_dictionary.h"
#include "engine/content/scenes.h"

// The records that frame a saved game.

namespace quorvel {

/// The profile list, in the order of each profile's first save.
struct SavesData {
  static constexpr std::string_view STORE_KEYFMT = "gamedata:profiles";

  struct Profile {
    std::string date;  ///< Of its last save, in local time; see `DateTime::Parse`.

    static void Describe(TypeBuilder<Profile>& type);
  };
  using Profiles = SerializableDictionaryBase<int, Profile>;

  Profiles profiles;

  /// Stamps the profile with the present, adding it when it is new.
  void OnSave(int profile);
  /// The profile with the latest date, or -1. Of equals, the first.
  int GetLastSave() const;
  int GetSavesCount() const;
  /// Null for a profile that was never saved.
  const Profile* GetProfileInfo(int profile) const;
};

/// The open scenes.
struct ScenesData {
  static constexpr std::string_view kUniqueName = "scenes-data";

  std::string mainScene;
  std::vector<std::string> additiveScenes;  ///< In the order in which they were loaded.

  static void Describe(TypeBuilder<ScenesData>& type);

  void Add(const std::string& name, LoadSceneMode mode);
  void Remove(const std::string& name);
};

/// The index of all keys that were ever written for a profile, by which it is deleted.
struct KeysData {
  std::vector<std::string> keys;

  static void Describe(TypeBuilder<KeysData>& type);
  static std::string GetKey(int profile);

  /// Appends the keys that it lacks.
  void Update(std::span<const IDataProvider::Change> written);
};

}  // namespace quorvel
