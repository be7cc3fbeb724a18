#pragma once

#include "core/services/database.h"
#include "quests/quest.h"

namespace quorvel {

/// The top of the tree: its children are the game's quests.
class Quests final : public IQuest {
public:
  bool IsTracking() const override { return false; }
};

class DatabaseQuests final : public IDatabase {
public:
  struct Settings {
    Handle<GameObject> journalSkin, questsHUDSkin;  ///< In place of the default windows.

    static void Describe(TypeBuilder<Settings>& type);
  };

  Handle<Quests> quests;
  std::vector<Handle<IQuest>> list;  ///< Every quest and task; by default all that lie under `quests`.
  Settings settings;

  static void Describe(TypeBuilder<DatabaseQuests>& type);
  static DatabaseQuests& Load() { return *LoadDatabase<DatabaseQuests>(); }

  Handle<GameObject> GetJournalPrefab() const;
  Handle<GameObject> GetQuestsHUDPrefab() const;

  void OnLoaded(const LoadInfo&) override;

private:
  void ListChildren(const IQuest& parent);
};

}  // namespace quorvel
