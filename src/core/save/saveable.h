#pragma once

#include "core/save/game_save.h"
#include "core/save/global_id.h"

namespace quorvel {

/// The base of a scene component that is saved. It registers when it starts and hands its record over when it is
/// destroyed; what is left to write is `GetUniqueName`, `GetSaveData`, `ResetData` and `OnLoad`.
template <class Record>
class Saveable : public GlobalID, public GameSave<Record> {
public:
  /// An override calls `RegisterForSaving` itself, once it is ready for a record. `Awake` may do so too.
  void Start() override { this->RegisterForSaving(); }

  void OnDestroy() final {
    Guarded(*this, [this] { OnDestroyGID(); });
    this->HandOver();
  }

protected:
  Saveable() = default;

  /// In place of `OnDestroy`. The record is taken after it.
  virtual void OnDestroyGID() {}
};

}  // namespace quorvel
