/*
 * Keeps one shooter's rounds and last shot time under each ammunition id. The adders read the
 * present count and go through the setters, which store the new one and then raise its event; a
 * write through `RequestData` raises nothing. A reload moves rounds from storage to the clip, and
 * `CanShoot` measures the clock against the time that `UpdateShotTime` left.
 */
#include "shooting/weapons/character_ammo_data.h"

#include "engine/scene/time.h"

namespace quorvel::shooter {
namespace {

/// Saturates, since content may add any amount.
int Sum(double a, double b) { return TruncateToInt(a + b); }

}  // namespace

void CharacterAmmoData::Data::Describe(TypeBuilder<Data>& type) {
  type.Field("inStorage", &Data::inStorage);
  type.Field("inClip", &Data::inClip);
  type.Field("shotTime", &Data::shotTime);
}

void CharacterAmmoData::Replace(const Table& records) {
  const Table before = std::exchange(table_, records);
  for (auto& [id, data] : table_) {
    // The clock starts again with the program, so a later time is one of an earlier run.
    if (data.shotTime > Time::Now()) data.shotTime = kLongAgo;
  }
  // Ids that the new records lack are announced with zeros, or a listener would go on showing
  // their old counts.
  for (const auto& [id, data] : before) {
    if (!records.ContainsKey(id)) Announce(id, {});
  }
  // Walks the argument and not `table_`, because a listener that asks for an unknown id adds a
  // record to the table.
  for (const auto& [id, data] : records) Announce(id, data);
}

void CharacterAmmoData::AddStorage(const std::string& ammoID, int amount) {
  SetStorage(ammoID, Sum(GetInStorage(ammoID), amount));
}

void CharacterAmmoData::SetStorage(const std::string& ammoID, int amount) {
  RequestData(ammoID).inStorage = amount;
  eventStorage.Raise(ammoID, amount);
}

void CharacterAmmoData::AddClip(const std::string& ammoID, int amount) {
  SetClip(ammoID, Sum(GetInClip(ammoID), amount));
}

void CharacterAmmoData::SetClip(const std::string& ammoID, int amount) {
  RequestData(ammoID).inClip = amount;
  eventClip.Raise(ammoID, amount);
}

void CharacterAmmoData::Reload(const std::string& ammoID, int clipSize, bool infiniteAmmo) {
  Data& data = RequestData(ammoID);
  // A clip at or above its size takes nothing. With a size of 10, 3 in the clip and 5 stored, 7
  // are wanted and 5 move, which leaves 8 and 0.
  int moved = std::max(Sum(clipSize, -static_cast<double>(data.inClip)), 0);
  if (!infiniteAmmo) {
    moved = std::min(moved, data.inStorage);
    data.inStorage -= moved;
  }
  data.inClip = Sum(data.inClip, moved);
  Announce(ammoID, data);
}

void CharacterAmmoData::UpdateShotTime(const std::string& ammoID) { RequestData(ammoID).shotTime = Time::Now(); }

bool CharacterAmmoData::CanShoot(const std::string& ammoID, float fireRate) {
  const float shotTime = RequestData(ammoID).shotTime;
  // At 5 shots a second a shot at 12.0 bars the next until the clock has passed 12.2. A rate of 0
  // never fires, and testing it first avoids the division.
  return fireRate != 0 && shotTime + 1 / fireRate < Time::Now();
}

// Takes the counts by value, so a listener to the first event that changes the record does not
// alter what the second one reports.
void CharacterAmmoData::Announce(const std::string& ammoID, Data counts) const {
  eventStorage.Raise(ammoID, counts.inStorage);
  eventClip.Raise(ammoID, counts.inClip);
}

}  // namespace quorvel::shooter
