#pragma once

#include "core/services/serializable_dictionary.h"
#include "engine/scene/event.h"

namespace quorvel::shooter {

/// One shooter's counts by ammunition id. They are not clamped, and reading one makes its record.
class CharacterAmmoData {
public:
  static constexpr float kLongAgo = -1000;

  struct Data {
    int inStorage = 0;
    int inClip = 0;
    float shotTime = kLongAgo;  ///< Game time.

    static void Describe(TypeBuilder<Data>& type);
  };
  using Table = SerializableDictionaryBase<std::string, Data>;

  // With the id and its new count.
  Event<const std::string&, int> eventStorage;
  Event<const std::string&, int> eventClip;

  const Table& Records() const { return table_; }
  /// Takes the records of a saved game, and tells the listeners every count that there was or is.
  void Replace(const Table& records);

  Data& RequestData(const std::string& ammoID) { return table_[ammoID]; }
  int GetInStorage(const std::string& ammoID) { return RequestData(ammoID).inStorage; }
  int GetInClip(const std::string& ammoID) { return RequestData(ammoID).inClip; }

  void AddStorage(const std::string& ammoID, int amount);
  void SetStorage(const std::string& ammoID, int amount);
  void AddClip(const std::string& ammoID, int amount);
  void SetClip(const std::string& ammoID, int amount);
  void Reload(const std::string& ammoID, int clipSize, bool infiniteAmmo);

  void UpdateShotTime(const std::string& ammoID);
  bool CanShoot(const std::string& ammoID, float fireRate);

private:
  void Announce(const std::string& ammoID, Data counts) const;

  Table table_;
};

}  // namespace quorvel::shooter
