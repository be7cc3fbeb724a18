#pragma once

#include "core/save/saveable_service.h"
#include "quests/quest_events.h"

namespace quorvel {

class QuestWindow;

struct QuestsStorage {
  struct QuestData {
    std::string questID;
    IQuest::Status status = IQuest::Status::Inactive;
    float progress = 0;

    static void Describe(TypeBuilder<QuestData>& type);
  };

  std::vector<QuestData> questsData;

  static void Describe(TypeBuilder<QuestsStorage>& type);
};

/// Owns the copies of the quests that the game plays on, and the two windows. A load replaces the copies, so keep a
/// quest's id rather than the quest.
class QuestsManager final : public SaveableService<QuestsManager, QuestsStorage> {
public:
  static constexpr int TIME_LAYER = 300;

  QuestEvents questEvents;
  /// A load has reset or restored the quests. It is for views: no trigger hears of it.
  Event<> onReloaded;

  static void Describe(TypeBuilder<QuestsManager>& type);

  /// Empty for an unknown id.
  Handle<IQuest> GetQuest(std::string_view id) const;
  Handle<IQuest> GetQuest(Handle<IQuest> reference) const {
    return reference ? GetQuest(reference->uniqueID) : nullptr;
  }
  void ChangeStatus(Handle<IQuest> reference, IQuest::Status status) const;
  void RestartQuest(Handle<IQuest> reference) const;

  Handle<Quest> GetRootQuest(const IQuest& reference) const;
  std::vector<Handle<IQuest>> GetRootQuests(IQuest::StatusFilter statusFilter) const;
  /// At any depth, each before its own tasks; also those under a task that is left out.
  std::vector<Handle<IQuest>> GetSubTasks(const IQuest& parent, IQuest::StatusFilter statusFilter,
                                          bool includeHidden = false) const;

  bool IsJournalOpen() const;
  void OpenJournal();
  void CloseJournal();
  void ToggleJournal() { IsJournalOpen() ? CloseJournal() : OpenJournal(); }

  bool IsQuestsHUDOpen() const;
  void OpenQuestsHUD();
  void CloseQuestsHUD();

  std::string GetUniqueName() override { return "quests"; }
  QuestsStorage GetSaveData() override;
  void ResetData() override;
  void OnLoad(const QuestsStorage& record) override;
  void OnCreate() override;

private:
  void LoadQuests();
  /// `path` ends in the quest whose tasks are visited.
  void VisitTasks(std::vector<const IQuest*>& path, FunctionRef<void(IQuest&)> visit) const;

  std::vector<Owned<IQuest>> collection_;  // In the database's order.
  std::map<std::string, Handle<IQuest>, std::less<>> byId_;
  Handle<QuestWindow> journalInstance_, questsHUDInstance_;
};

}  // namespace quorvel
