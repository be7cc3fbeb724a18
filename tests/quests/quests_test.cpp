/*
 * Checks the quest tree from its data up to its windows: status changes, progress, triggers, the
 * journal, the HUD and saved games. The fixture writes the variable and quest databases in its
 * constructor, so they are in place when a test loads its scene. Tests then change quests through
 * the manager and compare the logged messages, the object states and the time scale. Frames have
 * to be stepped before the windows show a change.
 */
#include <gmock/gmock.h>

#include "core/save/save_load_manager.h"
#include "core/variables/variables_manager.h"
#include "quests/quest_ui.h"
#include "quests/quests_manager.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

using enum IQuest::Status;
using testing::ElementsAre;

class QuestsTest : public GameTest {
protected:
  QuestsTest() {
    WriteFile("Quorvel/Databases/DatabaseVariables.json", R"({ "$type": "DatabaseVariables", "variables": {
      "references": [{ "variable": { "name": "keys-found", "type": "Number", "value": 2 } }] } })");
    // "main" holds "brew", which holds "herbs", and the hidden "secret", whose maximum is zero.
    // "side" stands alone, may be abandoned, and has a condition on the status of "main". The
    // broken pieces at the end of the description are there for the text replacement.
    WriteFile("Quorvel/Databases/DatabaseQuests.json", R"({ "$type": "DatabaseQuests", "quests": { "children": [
      { "$type": "Quest", "$id": "main", "title": "Main", "description": "global[keys-found] global[no-such] global[] global[",
        "reactions": { "onComplete": [{ "$type": "ActionDebugMessage", "message": "reward" }] },
        "children": [
          { "$type": "Task", "$id": "brew", "children": [
            { "$type": "Task", "$id": "herbs", "title": "Herbs", "type": "Incremental", "progressMaxValue": 3 }] },
          { "$type": "Task", "$id": "secret", "isHidden": true, "type": "Incremental", "progressMaxValue": 0 }] },
      { "$type": "Quest", "$id": "side", "canBeAbandoned": true, "reactions": {
          "conditions": [{ "$type": "ConditionQuestStatus", "quest": "#main" }],
          "onFail": [{ "$type": "ActionDebugMessage", "message": "shame" }] } }] } })");
  }

  static QuestsManager& Quests() { return *QuestsManager::Instance(); }
  static IQuest& Get(std::string_view id) { return *Quests().GetQuest(id); }

  static std::vector<std::string> Ids(const std::vector<Handle<IQuest>>& quests) {
    std::vector<std::string> ids;
    for (const Handle<IQuest>& quest : quests) ids.push_back(quest->uniqueID);
    return ids;
  }
};

TEST_F(QuestsTest, StatusesMoveOnlyAlongTheirPathsAndReact) {
  LoadScene("");
  // The steps build on each other, so their order matters. "side" is refused at first because
  // "main" is not active yet, and accepted once it is. "main" cannot be completed while inactive,
  // activated twice, or abandoned without canBeAbandoned. An abandoned quest can no longer fail.
  const struct {
    const char* id;
    IQuest::Status to;
    bool changes;
  } steps[] = {
      {"side", Active, false},    {"main", Complete, false}, {"main", Active, true},   {"main", Active, false},
      {"main", Abandoned, false}, {"side", Active, true},    {"side", Inactive, true}, {"side", Active, true},
      {"side", Abandoned, true},  {"side", Failed, false},   {"herbs", Active, true},  {"main", Complete, true},
  };
  for (const auto& step : steps) EXPECT_EQ(Get(step.id).ChangeStatus(step.to), step.changes) << &step - steps;
  // Abandoning "side" runs its onFail reaction, hence "shame" comes before the reward for "main".
  EXPECT_THAT(infoLines, ElementsAre("shame", "reward"));
  EXPECT_EQ(Get("herbs").status, Active);

  // Restarting a task reaches up to its root: the completed "main" is active again, while "brew"
  // in between stays inactive.
  Get("herbs").Restart();
  EXPECT_EQ(Get("main").status, Active);
  EXPECT_EQ(Get("brew").status, Inactive);
  // The second argument is a bit mask over the statuses, and -1 has all bits set. The third lets
  // in hidden tasks such as "secret".
  EXPECT_THAT(Ids(Quests().GetSubTasks(Get("main"), 0b10)), ElementsAre("herbs"));
  EXPECT_THAT(Ids(Quests().GetSubTasks(Get("main"), -1, true)), ElementsAre("brew", "herbs", "secret"));
  // A known variable gives its value, an unknown one its own name; empty or unclosed brackets stay
  // as they are.
  EXPECT_EQ(Get("main").GetDescription(), "2 no-such global[] global[");
}

TEST_F(QuestsTest, ProgressCompletesATaskAndTriggersHearOfIt) {
  LoadScene(R"({ "components": [
    { "$type": "Trigger", "igniters": { "All": { "$type": "IgniterQuestStatus", "quest": "Quorvel/Databases/DatabaseQuests#herbs" } },
      "items": [{ "actions": [{ "$type": "ActionDebugMessage", "message": "active" }] }] },
    { "$type": "Trigger", "igniters": { "All": { "$type": "IgniterQuestStatus", "toStatus": "Complete" } },
      "items": [{ "actions": [{ "$type": "ActionDebugMessage", "message": "done" }] }] }] },
    { "name": "Equal", "components": [{ "$type": "ConditionQuestProgress", "operation": "Equal", "value": 0.3,
      "quest": "Quorvel/Databases/DatabaseQuests#herbs" }] })");
  Step();
  // Progress on a task that is not active must not count. If it did, 1 + 0.1 + 0.2 would give 1.3
  // and the condition on 0.3 below would fail.
  Get("herbs").AddProgress(1);
  Get("herbs").Activate();
  Get("herbs").AddProgress(0.1f);
  Get("herbs").AddProgress(0.2f);
  EXPECT_TRUE(Find<ICondition>("Equal").Check({}));
  Get("herbs").SetProgress(5);
  EXPECT_EQ(Get("herbs").progress, 3);
  // The activation and the three progress changes after it each log "active"; reaching the maximum
  // then logs "done". The 5 was cut to the maximum of 3.
  EXPECT_THAT(infoLines, ElementsAre("active", "active", "active", "active", "done"));
  // With a maximum of zero the share is 0, not the result of a division by zero.
  EXPECT_EQ(Get("secret").ProgressPercent(), 0);
}

TEST_F(QuestsTest, BrokenTreesAreErrorsNotHangs) {
  // Replaces the database written by the constructor, which works because no scene has been loaded
  // yet.
  WriteFile("Quorvel/Databases/DatabaseQuests.json", R"({ "$type": "DatabaseQuests", "list": [
    { "$type": "Task", "$id": "hen", "children": ["#egg"] }, { "$type": "Task", "$id": "egg", "children": ["#hen"] },
    { "$type": "Task", "$id": "orphan" }] })");
  LoadScene("");
  // Asking about tracking climbs the parents, and listing the subtasks goes down the children.
  // Both walks would go round between "hen" and "egg" without end, so each has to stop, report,
  // and still give a usable answer.
  EXPECT_FALSE(Get("hen").IsTracking());
  ExpectProblem("cycle among its parents");
  EXPECT_THAT(Ids(Quests().GetSubTasks(Get("hen"), -1)), ElementsAre("egg"));
  ExpectProblem("cycle among its children");
  Get("orphan").Restart();
  ExpectProblem("has no root quest");
}

TEST_F(QuestsTest, WindowsCloseIndependentlyAndEndWithTheirScene) {
  LoadScene("");
  Quests().OpenJournal();
  Quests().CloseJournal();
  Quests().OpenQuestsHUD();
  StepSeconds(0.6f);
  EXPECT_FALSE(Find("QuestsJournal(Clone)").ActiveSelf());
  EXPECT_EQ(Time::Scale(), 1);

  Quests().CloseQuestsHUD();
  // Three toggles open, close and open again, so the journal ends up open and holds time still,
  // although the HUD was closed just before.
  for (int i = 0; i < 3; ++i) Quests().ToggleJournal();
  StepSeconds(0.6f);
  EXPECT_TRUE(Find("QuestsJournal(Clone)").ActiveSelf());
  EXPECT_FALSE(Find("QuestsHUD(Clone)").ActiveSelf());
  EXPECT_EQ(Time::Scale(), 0);

  // Both windows are now open, so the load has to end both and release the time scale.
  Quests().OpenQuestsHUD();
  LoadScene("");
  EXPECT_FALSE(Quests().IsJournalOpen() || Quests().IsQuestsHUDOpen());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(QuestsTest, RowsComeInOrderAndLingerAsTheyLeave) {
  LoadScene("");
  for (const char* id : {"main", "herbs"}) Get(id).Activate();
  Get("herbs").GetRootQuest()->SetIsTracking(true);
  Quests().OpenQuestsHUD();
  StepSeconds(0.3f);
  // "brew" is activated after "herbs" already has its row, yet comes first: rows follow the tree,
  // not the order of activation.
  Get("brew").Activate();
  const Transform& tasks = Find("main/Tasks").transform();
  EXPECT_EQ(tasks.Child(0).gameObject().name, "brew");

  // The finished row still shows its last count after 0.9 seconds and is gone after 1.1, which
  // leaves "brew" alone.
  Get("herbs").AddProgress(3);
  StepSeconds(0.9f);
  EXPECT_EQ(Find<Text>("herbs/Title").text, "Herbs (3/3)");
  StepSeconds(0.2f);
  EXPECT_EQ(tasks.ChildCount(), 1);
}

TEST_F(QuestsTest, ViewsThatOutliveALoadFollowTheLoadedQuests) {
  WriteFile("Quorvel/Databases/DatabaseGeneral.json", R"({ "$type": "DatabaseGeneral", "saveScenes": false })");
  LoadScene(
      R"({ "name": "View", "id": "view", "components": [{ "$type": "Text" }, { "$type": "QuestUI", "title": "#view",
      "chooseQuest": true, "chosenQuest": "Quorvel/Databases/DatabaseQuests#herbs", "toggleTrack": "#track" }] },
    { "name": "Track", "id": "track", "components": [{ "$type": "Toggle" }] })");
  Step();
  for (const char* id : {"main", "herbs"}) Get(id).Activate();
  Get("herbs").AddProgress(1);
  Find<Toggle>("Track").SetIsOn(true);
  SaveLoadManager::Instance()->Save(0);
  Get("herbs").AddProgress(1);
  EXPECT_EQ(Find<Text>("View").text, "Herbs (2/3)");

  int changes = 0;
  // The view has to go from 2/3 back to 1/3 although the load raises no change event, so it cannot
  // rely on that event alone.
  Quests().questEvents.onChange.Listen([&] { ++changes; });
  SaveLoadManager::Instance()->Load(0);
  Step(3);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(Find<Text>("View").text, "Herbs (1/3)");
  EXPECT_FALSE(Get("main").IsTracking());
  Find<Toggle>("Track").SetIsOn(true);
  EXPECT_TRUE(Get("main").IsTracking());
  // The listener refers to the local counter, so it has to go before the test returns.
  Quests().questEvents.onChange.ForgetAll();
}

}  // namespace
}  // namespace quorvel
