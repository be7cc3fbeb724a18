/*
 * Lets action lists change quests and open or close the quest windows. The actions hold the
 * authored quest and go through `QuestsManager`, which finds the one in play, so the asset itself
 * is not modified here. The rules on what may change stay with the quest: an action that asks for
 * a forbidden change simply has no effect.
 */
#include "core/variables/properties.h"
#include "quests/quests_manager.h"

namespace quorvel {
namespace {

class ActionQuest final : public InstantAction {
public:
  Handle<IQuest> quest;
  IQuest::Status status = IQuest::Status::Active;

  static void Describe(TypeBuilder<ActionQuest>& type) {
    type.Field("quest", &ActionQuest::quest);
    type.Field("status", &ActionQuest::status);
  }

  // The invoker plays no part, and the list is not told whether the status changed.
  void Perform(Handle<GameObject>) override { QuestsManager::Instance()->ChangeStatus(quest, status); }
};
QUORVEL_REGISTER(ActionQuest);

class ActionQuestProgress final : public InstantAction {
public:
  enum class SetType { Add, Set };

  Handle<IQuest> quest;
  SetType setType = SetType::Add;
  NumberProperty amount = 0.25f;

  static void Describe(TypeBuilder<ActionQuestProgress>& type) {
    type.Field("quest", &ActionQuestProgress::quest);
    type.Field("setType", &ActionQuestProgress::setType);
    type.Field("amount", &ActionQuestProgress::amount);
  }

  void Perform(Handle<GameObject> invoker) override {
    const Handle<IQuest> played = QuestsManager::Instance()->GetQuest(quest);
    // For a quest that the manager does not find, `amount` is not even evaluated.
    if (!played) return;
    const float value = amount.GetValue(invoker);
    // Both ways end in `SetProgress`, so the quest must be active and incremental, and the result
    // is clamped. With the default of 0.25, a quest at 0.5 of 1 goes to 0.75 by `Add` but back to
    // 0.25 by `Set`.
    setType == SetType::Set ? played->SetProgress(value) : played->AddProgress(value);
  }
};
QUORVEL_REGISTER(ActionQuestProgress);

class ActionQuestRestart final : public InstantAction {
public:
  Handle<IQuest> quest;

  static void Describe(TypeBuilder<ActionQuestRestart>& type) { type.Field("quest", &ActionQuestRestart::quest); }

  void Perform(Handle<GameObject>) override { QuestsManager::Instance()->RestartQuest(quest); }
};
QUORVEL_REGISTER(ActionQuestRestart);

class QuestWindowAction : public InstantAction {
public:
  enum class State { Open, Close, Toggle };

  State action = State::Open;

  static void Describe(TypeBuilder<QuestWindowAction>& type) { type.Field("action", &QuestWindowAction::action); }

protected:
  // `Toggle` closes an open window and opens a closed one. `Open` and `Close` ignore the current
  // state, so they can be repeated with the same request.
  bool ShouldClose(bool isOpen) const { return action == State::Close || (action == State::Toggle && isOpen); }
};
QUORVEL_REGISTER(QuestWindowAction);

class ActionJournal final : public QuestWindowAction {
public:
  void Perform(Handle<GameObject>) override {
    QuestsManager& quests = *QuestsManager::Instance();
    ShouldClose(quests.IsJournalOpen()) ? quests.CloseJournal() : quests.OpenJournal();
  }
};
QUORVEL_REGISTER(ActionJournal);

class ActionQuestsHUD final : public QuestWindowAction {
public:
  void Perform(Handle<GameObject>) override {
    QuestsManager& quests = *QuestsManager::Instance();
    ShouldClose(quests.IsQuestsHUDOpen()) ? quests.CloseQuestsHUD() : quests.OpenQuestsHUD();
  }
};
QUORVEL_REGISTER(ActionQuestsHUD);

}  // namespace
}  // namespace quorvel
