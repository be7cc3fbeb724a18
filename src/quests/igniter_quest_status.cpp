#include "core/services/hooks.h"
#include "core/triggers/igniter.h"
#include "quests/quests_manager.h"

namespace quorvel {
namespace {

/// Fires, with the player as invoker, on every change that leaves the quest in that status: for `Active` also on its
/// progress and tracking.
class IgniterQuestStatus final : public Igniter {
public:
  Handle<IQuest> quest;  ///< Without one, any quest or task.
  IQuest::Status toStatus = IQuest::Status::Active;

  static void Describe(TypeBuilder<IgniterQuestStatus>& type) {
    type.Field("quest", &IgniterQuestStatus::quest);
    type.Field("toStatus", &IgniterQuestStatus::toStatus);
  }

  void Start() override {
    QuestEvents& events = QuestsManager::Instance()->questEvents;
    if (quest) {
      events.onQuestChange[quest->uniqueID].Listen(*this, &IgniterQuestStatus::OnStatus);
    } else {
      events.onChange.Listen(*this, &IgniterQuestStatus::OnAnyChange);
    }
  }

private:
  void OnAnyChange(const std::string& id) {
    if (const Handle<IQuest> changed = QuestsManager::Instance()->GetQuest(id)) OnStatus(changed->status);
  }

  void OnStatus(IQuest::Status status) {
    if (status == toStatus) ExecuteTrigger(HookPlayer::GetGameObject());
  }
};
QUORVEL_REGISTER(IgniterQuestStatus);

}  // namespace
}  // namespace quorvel
