#pragma once

#include "core/save/game_save.h"
#include "core/services/singleton.h"

namespace quorvel {

/// The base of a service that is saved; what is left to write is `GetUniqueName`, `GetSaveData`, `ResetData` and
/// `OnLoad`.
template <class Service, class Record>
class SaveableService : public Singleton<Service>, public GameSave<Record> {
public:
  /// An override builds its state first and calls `RegisterForSaving` last, since a record may arrive at once.
  void OnCreate() override { this->RegisterForSaving(); }

protected:
  SaveableService() = default;
};

}  // namespace quorvel
