/*
 * Holds the playable state of the quests and answers queries about their tree. The authored quests
 * are cloned into a collection that owns them, and an index by id points to the same clones.
 * Parents and children are references, so each step through the tree looks up the clone by id
 * instead of using the reference itself. Saving copies status and progress out of the clones, and
 * loading writes them back and then tells the views.
 */
#include "quests/quests_manager.h"

#include "quests/database_quests.h"

namespace quorvel {

void QuestsStorage::QuestData::Describe(TypeBuilder<QuestData>& type) {
  type.Field("questID", &QuestData::questID);
  type.Field("status", &QuestData::status);
  type.Field("progress", &QuestData::progress);
}

void QuestsStorage::Describe(TypeBuilder<QuestsStorage>& type) { type.Field("questsData", &QuestsStorage::questsData); }

void QuestsManager::Describe(TypeBuilder<QuestsManager>& type) {
  type.Reading("isJournalOpen", &QuestsManager::IsJournalOpen);
  type.Reading("isQuestsHUDOpen", &QuestsManager::IsQuestsHUDOpen);
  type.Reading("quests", [](QuestsManager& self) {
    std::map<std::string, QuestsStorage::QuestData> byId;
    for (const QuestsStorage::QuestData& data : self.GetSaveData().questsData) byId[data.questID] = data;
    return byId;
  });
}
QUORVEL_REGISTER(QuestsManager);

// The clones are made first, so that a saved record has quests to be restored into.
void QuestsManager::OnCreate() {
  LoadQuests();
  RegisterForSaving();
}

void QuestsManager::LoadQuests() {
  collection_.clear();
  byId_.clear();
  for (const Handle<IQuest>& authored : DatabaseQuests::Load().list) {
    if (!authored) continue;
    // The first quest with an id wins. A later one is logged and gets no clone, so ids stay unique
    // in both containers.
    if (byId_.contains(authored->uniqueID)) {
      LogError(*authored, "Another quest already has the id \"{}\"", authored->uniqueID);
    } else {
      byId_[authored->uniqueID] = collection_.emplace_back(Clone(*authored));
    }
  }
}

Handle<IQuest> QuestsManager::GetQuest(std::string_view id) const {
  // The map's transparent comparison finds a string_view without building a string.
  const auto found = byId_.find(id);
  return found != byId_.end() ? found->second : nullptr;
}

void QuestsManager::ChangeStatus(Handle<IQuest> reference, IQuest::Status status) const {
  // The reference may be the authored quest, as only its id is used. A null reference or an
  // unknown id does nothing.
  if (const Handle<IQuest> quest = GetQuest(reference)) quest->ChangeStatus(status);
}

void QuestsManager::RestartQuest(Handle<IQuest> reference) const {
  if (const Handle<IQuest> quest = GetQuest(reference)) quest->Restart();
}

Handle<Quest> QuestsManager::GetRootQuest(const IQuest& reference) const {
  Handle<IQuest> quest = GetQuest(reference.uniqueID);
  // An unknown id gives an empty result without an error, unlike a broken chain of parents.
  if (!quest) return {};
  // A walk that is longer than the collection has come round in a circle.
  for (size_t steps = 0; quest && steps < collection_.size(); ++steps) {
    // A chain without a cycle has at most as many quests as the collection. With three quests, a
    // root two parents up is found in the third and last step.
    if (quest->IsQuestRoot()) return quest.As<Quest>();
    quest = GetQuest(quest->parent);
  }
  // A quest still in hand here means that the steps ran out, and an empty one that a parent was
  // missing.
  LogError("The task \"{}\" {}", reference.uniqueID, quest ? "has a cycle among its parents" : "has no root quest");
  return {};
}

std::vector<Handle<IQuest>> QuestsManager::GetRootQuests(IQuest::StatusFilter statusFilter) const {
  std::vector<Handle<IQuest>> roots;
  for (const Handle<IQuest>& quest : collection_) {
    if (quest->IsQuestRoot() && statusFilter.Has(quest->status)) roots.push_back(quest);
  }
  return roots;
}

std::vector<Handle<IQuest>> QuestsManager::GetSubTasks(const IQuest& parent, IQuest::StatusFilter statusFilter,
                                                       bool includeHidden) const {
  std::vector<Handle<IQuest>> tasks;
  std::vector<const IQuest*> path = {&parent};
  VisitTasks(path, [&](IQuest& task) {
    // The filter decides only what is listed. The walk goes on below a task that fails it.
    if ((includeHidden || !task.isHidden) && statusFilter.Has(task.status)) tasks.push_back(task);
  });
  return tasks;
}

void QuestsManager::VisitTasks(std::vector<const IQuest*>& path, FunctionRef<void(IQuest&)> visit) const {
  for (const Handle<IQuest>& child : path.back()->children) {
    const Handle<IQuest> task = GetQuest(child);
    if (!task) continue;
    // The path holds just the current branch. If A has the child B and B has the child A, the
    // second A is logged and skipped, which ends the recursion. A task reached by two separate
    // branches is visited once for each.
    if (std::any_of(path.begin(), path.end(), [&](const IQuest* above) { return above->uniqueID == task->uniqueID; })) {
      LogError("The task \"{}\" has a cycle among its children", task->uniqueID);
      continue;
    }
    visit(*task);
    path.push_back(task.Get());
    VisitTasks(path, visit);
    // Has to match the push above, or the next sibling would be checked against, and read its
    // children from, the wrong branch.
    path.pop_back();
  }
}

QuestsStorage QuestsManager::GetSaveData() {
  QuestsStorage record;
  for (const Handle<IQuest>& quest : collection_) {
    record.questsData.push_back({quest->uniqueID, quest->status, quest->progress});
  }
  return record;
}

void QuestsManager::ResetData() {
  // This replaces the clones, so handles to the old ones must not be kept across it.
  LoadQuests();
  onReloaded.Raise();
}

void QuestsManager::OnLoad(const QuestsStorage& record) {
  for (const QuestsStorage::QuestData& data : record.questsData) {
    if (const Handle<IQuest> quest = GetQuest(data.questID)) {
      // The fields are written directly rather than through ChangeStatus, so that restoring does
      // not act as a change made in play. Ids that are no longer known are skipped, and quests
      // absent from the record keep their values.
      quest->status = data.status;
      quest->progress = data.progress;
    }
  }
  onReloaded.Raise();
}

}  // namespace quorvel
