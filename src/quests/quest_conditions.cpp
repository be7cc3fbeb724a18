/*
 * Answers questions about the quest in play for condition lists. The base class looks the quest up
 * and deals with an unknown one, and each subclass only judges the quest it is handed.
 */
#include "quests/quests_manager.h"

namespace quorvel {
namespace {

/// False for a quest that the game does not know.
class QuestCondition : public ICondition {
public:
  Handle<IQuest> quest;

  static void Describe(TypeBuilder<QuestCondition>& type) { type.Field("quest", &QuestCondition::quest); }

  // Final, so that no subclass can skip the lookup; `Holds` may rely on a quest that exists.
  bool Check(Handle<GameObject>) final {
    const Handle<IQuest> played = QuestsManager::Instance()->GetQuest(quest);
    return played && Holds(*played);
  }

protected:
  virtual bool Holds(const IQuest& played) const = 0;
};
QUORVEL_REGISTER(QuestCondition);

class ConditionQuestStatus final : public QuestCondition {
public:
  IQuest::Status status = IQuest::Status::Active;

  static void Describe(TypeBuilder<ConditionQuestStatus>& type) { type.Field("status", &ConditionQuestStatus::status); }

private:
  // Matches exactly one status: a quest that was completed no longer counts as `Active`.
  bool Holds(const IQuest& played) const override { return played.status == status; }
};
QUORVEL_REGISTER(ConditionQuestStatus);

class ConditionQuestProgress final : public QuestCondition {
public:
  enum class Operation { Greater, GreaterEqual, Less, LessEqual, Different, Equal };

  Operation operation = Operation::GreaterEqual;
  // Compared with the raw progress, not with a fraction of the maximum. For a quest that runs to
  // 10, the default test of at least 1 already holds at 1 of 10.
  float value = 1;

  static void Describe(TypeBuilder<ConditionQuestProgress>& type) {
    type.Field("operation", &ConditionQuestProgress::operation);
    type.Field("value", &ConditionQuestProgress::value);
  }

private:
  bool Holds(const IQuest& played) const override {
    switch (operation) {
      case Operation::Greater: return played.progress > value;
      case Operation::GreaterEqual: return played.progress >= value;
      case Operation::Less: return played.progress < value;
      case Operation::LessEqual: return played.progress <= value;
      // Progress may be a sum of floats with a small rounding error, so equality is tested
      // approximately.
      case Operation::Different: return !Approximately(played.progress, value);
      case Operation::Equal: return Approximately(played.progress, value);
    }
    return false;
  }
};
QUORVEL_REGISTER(ConditionQuestProgress);

/// Asks the conditions that the quest has for being activated.
class ConditionQuestConditions final : public QuestCondition {
public:
  bool result = true;

  static void Describe(TypeBuilder<ConditionQuestConditions>& type) {
    type.Field("result", &ConditionQuestConditions::result);
  }

private:
  // With `result` set to false it holds when the conditions fail. A quest without conditions
  // counts as passing them, and its status is not looked at.
  bool Holds(const IQuest& played) const override { return played.CheckConditions() == result; }
};
QUORVEL_REGISTER(ConditionQuestConditions);

}  // namespace
}  // namespace quorvel
