/*
 * Keeps a list of row objects in step with a list of quests. An automatic group queries the root
 * quests at the start and again after each change or reload, and passes them to Setup, which
 * reuses the rows whose quest is still listed, creates the missing ones and removes the rest. Rows
 * are matched by quest id, so they survive a load that replaces the quest objects. Choosing a
 * row's toggle shows its quest in the shared detail view.
 */
#include "core/services/coroutines_manager.h"
#include "engine/base/depth_guard.h"
#include "engine/scene/instantiate.h"
#include "quests/quest_ui.h"
#include "quests/quests_manager.h"

namespace quorvel {

void QuestsGroup::Describe(TypeBuilder<QuestsGroup>& type) {
  type.Field("initType", &QuestsGroup::initType);
  type.Field("statusFilter", &QuestsGroup::statusFilter);
  type.Field("onlyTracked", &QuestsGroup::onlyTracked);
  type.Field("toggleGroup", &QuestsGroup::toggleGroup);
  type.Field("container", &QuestsGroup::container);
  type.Field("prefab", &QuestsGroup::prefab);
  type.Field("questUI", &QuestsGroup::questUI);
  type.Reading("count", [](QuestsGroup& self) { return static_cast<int>(self.cache_.size()); });
}
QUORVEL_REGISTER_AS(QuestsGroup, "Quorvel.Quests.UI.QuestsGroup");

void QuestsGroup::Start() {
  if (initType != InitType::Automatic) return;
  // Status is filtered here, in the query. Setup itself checks only whether a quest is tracked.
  const auto listRoots = [this] { Setup(QuestsManager::Instance()->GetRootQuests(statusFilter)); };
  QuestsManager::Instance()->questEvents.onChange.Listen(*this, listRoots);
  QuestsManager::Instance()->onReloaded.Listen(*this, listRoots);
  listRoots();
}

void QuestsGroup::Setup(const std::vector<Handle<IQuest>>& quests) {
  if (QuestsManager::IsExiting()) return;
  if (!prefab) return LogError(*this, "Undefined prefab reference");
  if (!container) return LogError(*this, "Undefined container instance");
  // A row's view can fill a group of its own, whose rows may do the same, so the nesting needs a
  // limit.
  const DepthGuard guard("quest rows");
  if (!guard) return;

  std::vector<Cache> leftOver = std::exchange(cache_, {});
  // Rows whose object was destroyed elsewhere go first, because the code below dereferences the
  // instances it keeps.
  std::erase_if(leftOver, [](const Cache& row) { return !row.instance; });
  for (const Handle<IQuest>& quest : quests) {
    if (onlyTracked && !quest->IsTracking()) continue;
    const auto existing = std::find_if(leftOver.begin(), leftOver.end(),
                                       [&](const Cache& row) { return row.questID == quest->uniqueID; });
    // A kept row is neither set up again nor moved. Taking it out of leftOver is what saves it
    // from removal below.
    if (existing != leftOver.end()) {
      cache_.push_back(*existing);
      leftOver.erase(existing);
      continue;
    }
    const Handle<GameObject> row = CreateRow(*quest);
    // In the order of the quests, rather than of their arrival.
    if (!leftOver.empty() && !cache_.empty()) {
      // With rows A and C on show and quests A, B, C, row A sits at index 0 when B is created, so
      // B goes to 1 and pushes C to 2.
      row->transform().SetSiblingIndex(cache_.back().instance->transform().SiblingIndex() + 1);
    } else if (!leftOver.empty()) {
      // No row is placed yet, so the new one goes in front of the first old row.
      row->transform().SetSiblingIndex(leftOver.front().instance->transform().SiblingIndex());
    }
    cache_.push_back({row, quest->uniqueID});
  }
  for (const Cache& row : leftOver) RemoveRow(*row.instance);

  // This comes after the removals, which take old toggles out of the group, so a removed row no
  // longer counts as chosen.
  if (toggleGroup && questUI && (cache_.empty() || !IsAnyRowChosen())) questUI->gameObject().SetActive(false);
}

Handle<GameObject> QuestsGroup::CreateRow(const IQuest& quest) {
  const Handle<GameObject> row = Instantiate(*prefab, container->transform());
  row->name = quest.uniqueID;  // For scripts to find it by.
  if (const auto view = row->GetComponent<QuestUI>()) view->Setup(quest);
  if (const auto toggle = row->GetComponent<Toggle>()) {
    // Set before the listener is added, so that clearing the prefab's own setting cannot change
    // the detail view.
    toggle->isOn = false;
    toggle->group = toggleGroup;
    // The id is captured rather than the quest, because a reload replaces the quest objects while
    // the row stays.
    toggle->onValueChanged.Listen(*this, [this, id = quest.uniqueID] {
      const Handle<IQuest> chosen = QuestsManager::Instance()->GetQuest(id);
      if (questUI && chosen) questUI->Setup(*chosen);
    });
  }
  return row;
}

void QuestsGroup::RemoveRow(GameObject& row) const {
  if (const auto toggle = row.GetComponent<Toggle>()) {
    // The row may stay on screen while its view animates away. Until then it must neither count in
    // the group nor change the detail view.
    toggle->group = nullptr;
    toggle->onValueChanged.Forget(*this);
  }
  if (const auto view = row.GetComponent<QuestUI>()) {
    CoroutinesManager::Host(view->DestroyQuest());
  } else {
    Destroy(row);
  }
}

// The toggle group knows only its active toggles, and a closed journal has none.
bool QuestsGroup::IsAnyRowChosen() const {
  return toggleGroup->AnyTogglesOn() || std::any_of(cache_.begin(), cache_.end(), [](const Cache& row) {
           const Handle<Toggle> toggle = row.instance->GetComponent<Toggle>();
           return toggle && toggle->isOn;
         });
}

}  // namespace quorvel
