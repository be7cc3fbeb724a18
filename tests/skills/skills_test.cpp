/*
 * Checks the skills of a player from unlocking and paying through casting and cooldown to the
 * skill bar, saved data and both kinds of skill tree window. Load writes the databases, builds a
 * player with a bar and any extra components, and hands back its Skills. The tests change the
 * player's own records through that object and then look at the points, the log, the bar slots or
 * the window. The windows hold time still while open, so the tests also check that the time scale
 * returns to 1.
 */
#include "skills/skills.h"

#include <gmock/gmock.h>

#include "core/actions/actions.h"
#include "core/conditions/condition.h"
#include "core/variables/variables_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "skills/database_skills.h"
#include "skills/ui/skill_bar.h"
#include "skills/ui/skill_tree_ui_manager.h"
#include "skills/ui/skill_ui.h"
#include "stats/stats.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

// These match the uuids in the database below; the automatic window also names its nodes by them.
enum { kBolt = 1, kFree, kStorm, kTough };

class SkillsTest : public GameTest {
protected:
  /// In `components`, "@" stands for the database.
  Skills& Load(std::string components = "", std::string moreSkills = "", const std::string& settings = "") {
    // Both files have to be written before the scene is loaded, as the skills are set up from
    // them.
    WriteFile("Quorvel/Databases/DatabaseVariables.json",
              R"({"$type": "DatabaseVariables", "variables": {"references": [
      {"name": "level", "value": 1}, {"name": "points", "value": 5}]}})");
    // "bolt" costs 2 points, has a cast and cools down for 2 seconds. "free" costs nothing and may
    // not go on the bar. The third needs "bolt", level 2 and 3 points. The fourth works for as
    // long as it is unlocked and adds 5 armour, which its reset takes away again.
    WriteFile("Quorvel/Databases/DatabaseSkills.json", R"({"$type": "DatabaseSkills",
      "skillsSettings": {"pauseTimeOnUI": true, "levelVariable": {"global": "level"}, "skillPointsVariable": {"global": "points"})" +
                                                           settings + R"(},
      "skillList": {"skillTypes": [{"id": "a"}, {"id": "b"}], "skills": [
        {"$id": "bolt", "uuid": 1, "skillName": {"content": "Bolt"}, "skillExecutionType": "CastExecute", "cooldownTime": 2,
         "assignableToSkillBar": true, "skillPointsNeeded": 2},
        {"$id": "free", "uuid": 2, "skillName": "Free", "useSkillPoints": false, "skillType": 1},
        {"uuid": 3, "reliesOnSkills": ["#bolt"], "requiresLevel": true, "level": 2, "skillPointsNeeded": 3},
        {"uuid": 4, "skillExecutionType": "PermanentExecute",
         "actionsOnExecute": [{"$type": "ActionStatModifier",
           "statModifier": {"stat": "Quorvel/Databases/DatabaseStats#armour", "value": 5}}],
         "actionsOnReset": [{"$type": "ActionStatModifier", "operation": "Remove",
           "statModifier": {"stat": "Quorvel/Databases/DatabaseStats#armour", "value": 5}}]})" +
                                                           moreSkills + "]}}");
    // The text put in holds no "@" itself, so the search comes to an end.
    for (size_t at; (at = components.find('@')) != std::string::npos;) {
      components.replace(at, 1, "Quorvel/Databases/DatabaseSkills#");
    }
    LoadScene(R"({"template": "UI/Screen", "children": [{"template": "Skills/Bar"}]},
      {"name": "Player", "components": [{"$type": "HookPlayer"}, {"$type": "Skills"}, {"$type": "Stats"})" +
              components + "]}");
    Step();
    return Find<Skills>("Player");
  }

  // Gives the player's own record of the skill. The uuid has to be in the list, since the result
  // is dereferenced unchecked.
  static SkillAsset& Record(int uuid) { return *Find<Skills>("Player").GetSkill(uuid); }
  static bool Unlock(int uuid) { return Find<Skills>("Player").UnlockSkill(Record(uuid)); }
};

TEST_F(SkillsTest, UnlockingPaysOnlyWhenAllElsePassesAndAResetRefundsWhatWasPaid) {
  Skills& skills =
      Load(R"(, {"$type": "Trigger", "igniters": {"All": {"$type": "IgniterSkillStateChange", "skill": "@bolt"}},
    "items": [{"actions": [{"$type": "ActionSkillDebug", "skill": "@bolt"}]}]})");
  // Of the 5 points "bolt" takes 2. Unlocking it again succeeds without paying twice, and "free"
  // costs nothing, so 3 are left.
  EXPECT_TRUE(Unlock(kBolt) && Unlock(kBolt) && Unlock(kFree));
  // The points would suffice and "bolt" is there, but the level is too low. The refusal must not
  // cost anything.
  EXPECT_FALSE(Unlock(kStorm));
  EXPECT_EQ(skills.GetSkillPoints(), 3);
  VariablesManager::SetGlobal("level", 2);
  EXPECT_TRUE(Unlock(kStorm));
  // The third skill took the last 3 points, so nothing is left for this one.
  EXPECT_FALSE(Unlock(kTough));

  // Gives back 2 + 3 = 5. "bolt" is locked again as well, which is why the skill that relies on it
  // is refused despite level and points.
  skills.ResetAllSkills();
  EXPECT_EQ(skills.GetSkillPoints(), 5);
  EXPECT_FALSE(Unlock(kStorm));
  Unlock(kBolt);
  // One line for each real unlock; neither the repeated one nor the reset adds any.
  EXPECT_THAT(infoLines, ElementsAre("Bolt is Unlocked", "Bolt is Unlocked"));
}

TEST_F(SkillsTest, ACopyFollowsTheLanguage) {
  const Owned<Skill> skill = CreateAsset<Skill>();
  skill->skillName.translationID = 7;
  skill->skillDescription.translationID = 8;
  // The copy has to carry the translation ids along, or its texts could not change with the
  // language.
  const Owned<SkillAsset> copy = skill->CopySkill();
  EXPECT_EQ(copy->skillName.translationID, 7);
  EXPECT_EQ(copy->skillDescription.translationID, 8);
}

TEST_F(SkillsTest, PhasesComeInOrderAndKeepOtherSkillsOut) {
  std::string triggers;
  // Makes eight triggers, one for the start and one for the end of each phase. The doubled braces
  // stand for single ones in the formatted text.
  for (const char* phase : {"Activation", "Casting", "Execution", "Finishing"}) {
    for (const char* edge : {"Start", "End"}) {
      triggers += fmt::format(
          R"(, {{"$type": "Trigger", "igniters": {{"All": {{"$type": "IgniterOnSkill{0}{1}", "skill": "@bolt"}}}},
        "items": [{{"actions": [{{"$type": "ActionDebugMessage", "message": "{0}{1}"}}]}}]}})",
          phase, edge);
    }
  }
  Skills& skills = Load(triggers + R"(, {"$type": "IConditionsList", "conditions": [
    {"$type": "ConditionIsSkillInCooldown", "skill": "@bolt", "inCooldown": true},
    {"$type": "ConditionIsSkillExecuting", "skill": "@bolt"}, {"$type": "ConditionSkillState", "skill": "@bolt"}]})");
  Unlock(kBolt), Unlock(kFree);
  // Activation passes within the call, and the cast then takes time. Taking the log out with
  // exchange leaves it empty, so each check sees only what is new.
  skills.ExecuteSkill(Record(kBolt));
  EXPECT_THAT(std::exchange(infoLines, {}), ElementsAre("ActivationStart", "ActivationEnd", "CastingStart"));
  // "free" is refused while "bolt" is being cast, but the permanent skill starts with its unlock
  // even then.
  skills.ExecuteSkill(Record(kFree));
  EXPECT_FALSE(Record(kFree).isExecuting);
  Unlock(kTough);
  EXPECT_TRUE(Record(kTough).isExecuting);
  StepSeconds(1.5f);
  EXPECT_THAT(std::exchange(infoLines, {}), ElementsAre("CastingEnd", "ExecutionStart"));
  // "bolt" is still executing and its cooldown has not begun, so the conditions fail here and hold
  // only after the last phase.
  EXPECT_FALSE(Find<IConditionsList>("Player").Check());
  StepSeconds(0.6f);
  // The skill is cooling down by now, so this call must add nothing to the log.
  skills.ExecuteSkill(Record(kBolt));
  EXPECT_THAT(infoLines, ElementsAre("ExecutionEnd", "FinishingStart", "FinishingEnd"));
  EXPECT_TRUE(Find<IConditionsList>("Player").Check());
}

TEST_F(SkillsTest, ACancelStartsTheCooldownWhichRestartsAtNormalSpeed) {
  // The actions unlock "bolt", put it in the first slot, start it and cancel it at once. The
  // cancel has to start its cooldown but leave the permanent skill running.
  Skills& skills = Load(R"(, {"$type": "Actions", "actionsList": [
    {"$type": "ActionSetSkillState", "skill": "@bolt"}, {"$type": "ActionAssignSkill", "skill": "@bolt"},
    {"$type": "ActionExecuteSkill", "skill": "@bolt"}, {"$type": "ActionCancelAllSkills"}]})");
  Unlock(kTough);
  Find<Actions>("Player").Execute();
  EXPECT_TRUE(Record(kTough).isExecuting);
  EXPECT_TRUE(Record(kBolt).isInCooldown);
  // After 1.5 of the 2 seconds a quarter is left. Had the stopped countdown gone on beside the new
  // one, the time would run out twice as fast and the image would be empty already.
  skills.StopCooldown(Record(kBolt));
  skills.StartCooldown(Record(kBolt));
  StepSeconds(1.5f);
  EXPECT_FALSE(skills.IsBusy());
  EXPECT_NEAR(Find<Image>("Skill 1/Cooldown").fillAmount, 0.25f, 0.02f);
  skills.StopCooldown(Record(kBolt));
  // The bar follows the cooldown frame by frame, so it needs one more to hide the image.
  Step();
  EXPECT_FALSE(Find("Skill 1/Cooldown").ActiveSelf());

  skills.AssignToSlot(4, {});
  ExpectProblem("no slot 4");
}

TEST_F(SkillsTest, ALoadIntoALivingCharacterMovesTheBarAndThePermanentSkills) {
  Skills& skills = Load();
  Stats& stats = Find<Stats>("Player");
  // The fields are the uuid, whether it is unlocked, whether it is on the bar, and the slot. 99 is
  // in no list and has to be passed over.
  skills.OnLoad({{{kBolt, true, true, 0}, {kTough, true}, {99, true}}});
  // The armour of the permanent skill must survive a reset of the stats that comes after the
  // skills were loaded, and must count once.
  stats.ResetData();
  EXPECT_EQ(stats.GetStat("armour"), 5);
  // The second load meets a character that already has skills: "bolt" has to leave slot 0 for slot
  // 2, and the armour has to go with the skill that is now locked.
  skills.OnLoad({{{kBolt, true, true, 2}, {kTough, false}}});
  EXPECT_EQ(stats.GetStat("armour"), 0);
  EXPECT_FALSE(Find<SkillBarElement>("Skill 1").GetSkill());
  EXPECT_EQ(Find<SkillBarElement>("Skill 3").GetSkill(), &Record(kBolt));
  EXPECT_FALSE(skills.skillTreeWindowOpen);
  EXPECT_THAT(
      SaveRecord(skills.GetSaveData()).ToText(),
      testing::StartsWith(
          R"({"skills":[{"skillUniqueID":1,"skillUnlocked":true,"addedToSkillBar":true,"addedToSkillBarIndex":2})"));
}

TEST_F(SkillsTest, ABindThatTheTreeSlotRefusesLeavesTheBarAsItWas) {
  // "bolt" takes the first slot. "spare" asks for the same one and is refused, and "free" is
  // refused the second because it may not go on the bar. A refusal must leave no mark on the
  // record either.
  Load(R"(, {"$type": "Actions", "actionsList": [
    {"$type": "ActionAssignSkill", "skill": "@bolt"}, {"$type": "ActionAssignSkill", "skill": "@spare"},
    {"$type": "ActionAssignSkill", "skill": "@free", "skillBarIndex": 1}]})",
       R"(, {"$id": "spare", "uuid": 5, "assignableToSkillBar": true, "useSkillPoints": false})");
  Unlock(kBolt), Unlock(kFree), Unlock(5);
  Find<Actions>("Player").Execute();
  EXPECT_EQ(Find<SkillBarElement>("Skill 1").GetSkill(), &Record(kBolt));
  EXPECT_FALSE(Find<SkillBarElement>("Skill 2").GetSkill());
  EXPECT_FALSE(Record(5).addedToSkillBar);

  // A saved game that claims a slot for "free" is held to the same rule.
  Find<Skills>("Player").OnLoad({{{kFree, true, true, 1}}});
  EXPECT_FALSE(Find<SkillBarElement>("Skill 2").GetSkill());
}

TEST_F(SkillsTest, TheAutomaticWindowLaysItselfOutAndLetsGoOfTime) {
  Skills& skills = Load("", R"(, {"uuid": 5, "skillName": "Stray", "skillType": 7})");
  SkillTreeUIManager::OpenSkillTree(skills);
  skills.skillTreeUIManager->Refresh();
  // The database has only types 0 and 1, so this skill has no row to go to and is reported.
  ExpectProblem("\"Stray\" is of type 7");
  // The rows lie at -151 and -355, 204 apart.
  EXPECT_EQ(Find<RectTransform>("Type0").offset.y, -83 - 136 / 2);
  EXPECT_EQ(Find<RectTransform>("Type1").offset.y, -83 - 136 * 2);
  // Neither names a type, so both fall into the first row.
  EXPECT_EQ(Find("3").transform().Parent(), Find("1").transform().Parent());

  Step(20);
  int hovers = 0;
  Find<SkillUI>("1").eventOnHoverEnter.Listen([&] { ++hovers; });
  Find<EventTrigger>("1").Raise(EventTriggerType::PointerEnter, {});
  EXPECT_EQ(hovers, 1);

  EXPECT_EQ(Time::Scale(), 0);
  // Destroys the window without closing it first. Time has to run again all the same, and the flag
  // must not stay set, or the skills would take the tree to be open.
  Destroy(Find("SkillTreeUIAutomatical-Player"));
  Step();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(skills.skillTreeWindowOpen);
}

TEST_F(SkillsTest, TheManualWindowShowsTheNodesPlacedInIt) {
  // "Bolt" and "Free" name their skills, but "Lost" has none, so each refresh of the nodes reports
  // a problem that the test has to expect.
  WriteFile("Tree.json", R"({"name": "Tree", "components": [
    {"$type": "SkillTreeUIManagerManual", "skillsContent": "#nodes", "skillBarElements": "#places"}],
    "children": [{"name": "Root", "children": [
      {"id": "nodes", "components": [{"$type": "SkillTreeItemsUIManual"}], "children": [
        {"name": "Bolt", "template": "Node", "components": [{"$type": "SkillUIManual", "skill": "Quorvel/Databases/DatabaseSkills#bolt"}]},
        {"name": "Free", "template": "Node", "components": [{"$type": "SkillUIManual", "skill": "Quorvel/Databases/DatabaseSkills#free"}]},
        {"name": "Lost", "template": "Node"}]},
      {"id": "places", "template": "SkillTree/Slots"}]}]})");
  WriteFile("Node.json", R"({"name": "Node", "id": "node", "components": [{"$type": "SkillUIManual",
    "imageLocked": "#node/Locked", "imageUnlocked": "#node/Unlocked", "prefabContextMenu": "SkillTree/Menu"}],
    "children": [{"name": "Locked"}, {"name": "Unlocked"}]})");
  Skills& skills = Load("", "", R"(, "skillTreeSelection": "Manual", "skillTreeUIPrefabManual": "Tree")");
  // Exactly one of the two pictures may be on; the result tells whether it is the unlocked one.
  const auto shows = [](const std::string& node) {
    const bool unlocked = Find(node + "/Unlocked").ActiveSelf();
    EXPECT_NE(unlocked, Find(node + "/Locked").ActiveSelf()) << node;
    return unlocked;
  };

  // The slots are part of the window here, so loading has to create it in order to fill them, yet
  // must not count as opening it.
  skills.OnLoad({{{kBolt, true, true, 0}}});
  ExpectProblem("Could not find skill UUID in the skill list");
  EXPECT_TRUE(FindObject("SkillTreeUIManual-Player"));
  // Inactive objects are searched too, so a hidden automatic window would also be found.
  EXPECT_FALSE(FindObject("SkillTreeUIAutomatical-Player", Inactive::Include));
  EXPECT_FALSE(skills.skillTreeWindowOpen);
  EXPECT_EQ(Find<SkillBarElement>("Skill 1").GetSkill(), &Record(kBolt));

  SkillTreeUIManager::OpenSkillTree(skills);
  ExpectProblem("Could not find skill UUID in the skill list");
  EXPECT_TRUE(skills.skillTreeWindowOpen);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(shows("Bolt"));
  EXPECT_FALSE(shows("Free"));

  // The menu offers only what applies: "free" may not go on the bar, and "bolt", being unlocked
  // already, has no entry for unlocking.
  Find<SkillUI>("Free").OnClickRight();
  EXPECT_FALSE(Find("Free/Menu(Clone)/Add to bar").ActiveSelf());
  // Unlocking refreshes the nodes, hence the report about "Lost" once more, and closes the menu.
  Find<Button>("Free/Menu(Clone)/Unlock").Press();
  ExpectProblem("Could not find skill UUID in the skill list");
  EXPECT_TRUE(shows("Free"));
  EXPECT_FALSE(Find("Free/Menu(Clone)").ActiveSelf());

  Find<SkillUI>("Bolt").OnClickRight();
  EXPECT_FALSE(Find("Bolt/Menu(Clone)/Unlock").ActiveSelf());
  // Has to clear both sides, the slot and the mark in the record, or the next save would put the
  // skill back.
  Find<Button>("Bolt/Menu(Clone)/Take off bar").Press();
  EXPECT_FALSE(Find<SkillBarElement>("Skill 1").GetSkill());
  EXPECT_FALSE(Record(kBolt).addedToSkillBar);

  SkillTreeUIManager::CloseSkillTree(skills);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(skills.skillTreeWindowOpen);
}

}  // namespace
}  // namespace quorvel
