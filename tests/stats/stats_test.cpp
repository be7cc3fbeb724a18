/*
 * Runs a stat, an attribute limited by it and two status effects through modifiers, time, saving
 * and loading, and the scene components that watch them. Each test calls `Load` first, which
 * writes the database, builds a player with the extra components it is given and steps one frame.
 * Changes are then made on the returned `Stats` or by actions, and are checked through values,
 * recorded notices, logged lines and the interface.
 */
#include "stats/stats.h"

#include <gmock/gmock.h>

#include "core/actions/actions.h"
#include "core/conditions/condition.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

class StatsTest : public GameTest {
protected:
  /// In `components`, "@" stands for the database.
  Stats& Load(std::string components = "") {
    // The stat's formula doubles its base of 50, so vigour is 100 and health starts full at 100.
    // The effects' `uniqueID` differs from their name: lookups and saves use "burn-id", notices
    // say "burn".
    WriteFile("Quorvel/Databases/DatabaseStats.json", R"({"$type": "DatabaseStats",
      "statsAsset": {"stats": [{"$id": "vigour", "uniqueID": "vigour",
        "stat": {"uniqueName": "vigour", "baseValue": 50, "formula": {"formula": {"formula": "this[value] * 2"}}}}]},
      "attrsAsset": {"attributes": [
        {"$id": "health", "uniqueID": "health", "attribute": {"uniqueName": "health", "stat": "#vigour"}}]},
      "statusEffectsAsset": {"statusEffects": [
        {"$id": "burn", "uniqueID": "burn-id", "statusEffect": {"uniqueName": "burn", "type": "Negative",
          "hasDuration": true, "duration": 2, "maxStack": 2,
          "actionsOnStart": [{"$type": "ActionStatModifier", "statModifier": {"stat": "#vigour", "value": 10}}],
          "actionsWhileActive": [{"$type": "ActionChangeAttribute", "attribute": "#health", "amount": -1},
                                 {"$type": "ActionWait", "waitTime": 1}],
          "actionsOnEnd": [
            {"$type": "ActionStatModifier", "operation": "Remove", "statModifier": {"stat": "#vigour", "value": 10}}]}},
        {"$id": "curse", "uniqueID": "curse-id", "statusEffect": {"uniqueName": "curse", "type": "Other",
          "actionsOnEnd": [{"$type": "ActionStatusEffect", "operation": "RemoveAll"},
                           {"$type": "ActionStatusEffect", "statusEffect": "#curse"}]}}]}})");
    // References from the scene need the database's path before the "#". The inserted path has no
    // "@" of its own, so the loop ends.
    for (size_t at; (at = components.find('@')) != std::string::npos;) {
      components.replace(at, 1, "Quorvel/Databases/DatabaseStats#");
    }
    LoadScene(R"({"name": "Player", "id": "it", "components": [{"$type": "HookPlayer"}, {"$type": "Stats"})" +
              components + "]}");
    Step();
    return Find<Stats>("Player");
  }

  static Handle<StatusEffectAsset> Effect(std::string_view id) { return DatabaseStats::Load()->GetStatusEffect(id); }
  static StatModifier Modifier(StatModifier::EffectType type, float value) {
    return {DatabaseStats::Load()->GetStatAssets()[0], type, value};
  }

  void Record(Stats::ChangeEvent& event) {
    // All recorded events write to the one list, so a test that records two of them also checks
    // their order against each other.
    event.Listen([this](const Stats::EventArgs& args) {
      notices.push_back(fmt::format("{} {}", EnumName(args.operation), args.name));
    });
  }

  std::vector<std::string> notices;
};

TEST_F(StatsTest, ModifiersRaiseStatsAndAttributesStayWithinThem) {
  using enum StatModifier::EffectType;
  Stats& stats = Load();
  // Constants are added before the percentages, and percentages add up instead of compounding:
  // (100 + 50) * 1.2 = 180.
  for (const auto& each : {Modifier(Percent, 10), Modifier(Contant, 50), Modifier(Percent, 10)})
    stats.AddStatModifier(each);
  EXPECT_FLOAT_EQ(stats.GetStat("vigour"), 180);
  stats.SetAttrValue("health", 500);
  Record(stats.onChangeStat);
  Record(stats.onChangeAttr);
  // No constant of 10 was added, so this must leave the 50 alone. Removing one of the two
  // percentages then gives 150 * 1.1 = 165, and health comes down to it.
  stats.RemoveStatModifier(Modifier(Contant, 10));
  stats.RemoveStatModifier(Modifier(Percent, 10));
  EXPECT_FLOAT_EQ(stats.GetAttrValue("health"), 165);
  stats.AddAttrValue("health", -500);
  EXPECT_EQ(stats.GetAttrValue("health"), 0);
  EXPECT_THAT(notices, ElementsAre("Remove vigour", "Remove ", "Change ", "Change health"));
}

TEST_F(StatsTest, DividingByZeroChangesNothing) {
  Stats& stats = Load(R"(, {"$type": "Actions", "actionsList": [
    {"$type": "ActionChangeAttribute", "attribute": "@health", "operation": "Divide", "amount": 4},
    {"$type": "ActionChangeAttribute", "attribute": "@health", "operation": "Divide", "amount": 0},
    {"$type": "ActionChangeStat", "stat": "@vigour", "operation": "Divide", "amount": 0},
    {"$type": "ActionDebugAttribute", "target": "Player", "attribute": "@health"}]})");
  // The first division takes health from 100 to 25. The two by zero are logged and leave both the
  // attribute and the stat as they were, hence 25/100.
  Find<Actions>("Player").Execute();
  ExpectProblem("not a finite number");
  EXPECT_THAT(infoLines, ElementsAre("Attribute health: 25/100"));
  // With a base of 0 the attribute's maximum is 0 too, and the share of it must come out as 0, not
  // as 0/0.
  stats.SetStatBase("vigour", 0);
  EXPECT_EQ(stats.GetAttrValuePercent("health"), 0);
}

TEST_F(StatsTest, EffectsStackTickExpireAndLeaveNoCopies) {
  Stats& stats = Load();
  Record(stats.onChangeStef);
  // The effect stacks twice at most, so the third call removes one stack before it adds another,
  // and vigour is 100 + 2 * 10.
  for (int i = 0; i < 3; ++i) stats.AddStatusEffect(Effect("burn-id"));
  EXPECT_EQ(stats.GetStat("vigour"), 120);
  // Long enough for both stacks of two seconds to run out. Their four ticks take 4 health, their
  // end lists take back the modifiers, and both expiries together give one notice.
  StepSeconds(3.5f);
  EXPECT_EQ(stats.GetAttrValue("health"), 96);
  EXPECT_EQ(stats.GetStat("vigour"), 100);
  EXPECT_THAT(notices, ElementsAre("Add burn", "Add burn", "Remove burn", "Add burn", "Remove burn"));
  EXPECT_TRUE(FindComponents<Actions>().empty());

  stats.AddStatusEffect(Effect("burn-id"));
  Step();
  stats.ResetData();
  // Longer than the one-second wait in the effect's loop but shorter than its duration, so only
  // the reset can have ended the run.
  StepSeconds(1.5f);
  EXPECT_TRUE(FindComponents<Actions>().empty());

  // Its end list removes everything and adds it again.
  stats.AddStatusEffect(Effect("curse-id"));
  // The effect's end list changes the player's effects while this removal is still going on. The
  // removal must finish and must leave the newly added effect in place.
  stats.RemoveStatusEffect(StatusEffect::Type::Other);
  EXPECT_EQ(stats.GetStatusEffectStack("curse-id"), 1);
}

TEST_F(StatsTest, ALoadReplacesEffectsAndDoesNotClamp) {
  Stats& stats = Load();
  stats.AddStatusEffect(Effect("burn-id"));
  // The stat is 20 * 2 = 40 without the 10 of the burn, so the load has taken that effect away
  // with its modifier. Health stays at 80 although the stat is now 40, and the unknown "gone" is
  // passed over without a problem.
  stats.OnLoad({{{"vigour", 20}, {"gone", 1}}, {{"health", 80}}, {}});
  EXPECT_EQ(stats.GetStat("vigour"), 40);
  EXPECT_EQ(stats.GetAttrValue("health"), 80);
  // No stat is listed, so the base stays 20. The two restored stacks bring their modifiers back:
  // 40 + 2 * 10 = 60, while the save still holds the plain base.
  stats.OnLoad({{}, {{"health", 30}}, {{"burn-id", {1.5f, 0.5f}}, {"gone", {1}}}});
  EXPECT_EQ(stats.GetStat("vigour"), 60);
  EXPECT_EQ(SaveRecord(stats.GetSaveData()).ToText(),
            R"({"stats":[{"statUniqueID":"vigour","baseValue":20}],"attrs":[{"statUniqueID":"health","value":30}],)"
            R"("stefs":[{"stefUniqueID":"burn-id","durationStack":[1.5,0.5]}]})");
  // One of the two stacks runs out within this second, and the other has half a second left.
  StepSeconds(1);
  EXPECT_EQ(stats.GetStatusEffectStack("burn-id"), 1);
}

TEST_F(StatsTest, SourcesConditionsAndBarsFollowTheValues) {
  Stats& stats = Load(R"(,
    {"$type": "Trigger", "igniters": {"All": {"$type": "IgniterAttrChange", "attribute": "@health", "detect": "OnDecrease"}},
     "items": [{"actions": [{"$type": "ActionDebugAttribute", "attribute": "@health"}]}]},
    {"$type": "Trigger", "igniters": {"All": {"$type": "IgniterStefChange", "statusEffect": "@burn", "detect": "OnIncrease"}},
     "items": [{"actions": [{"$type": "ActionDebugStat", "stat": "@vigour"}]}]},
    {"$type": "IConditionsList", "conditions": [
      {"$type": "ConditionAttr", "attribute": "@health", "compare": "PercentIsLessOrEqual"},
      {"$type": "ConditionStat", "stat": "@vigour", "compare": "Equal", "value": 100},
      {"$type": "ConditionFormula", "formula": {"formula": "attr[health]"}, "compare": "Greater", "value": 49},
      {"$type": "ConditionStatusEffect", "statusEffect": "@burn", "condition": "DoesNotHave"}]},
    {"$type": "Text"}, {"$type": "Image"},
    {"$type": "AttributeUI", "attribute": "@health", "value": "#it", "valueFillImage": "#it", "smoothTransitionDown": true})");
  // The other three conditions hold already, so only the percentage keeps the list from passing
  // until health is halved.
  EXPECT_FALSE(Find<IConditionsList>("Player").Check());
  stats.SetAttrValue("health", 50);
  EXPECT_TRUE(Find<IConditionsList>("Player").Check());
  StepSeconds(0.15f);
  EXPECT_EQ(Find<Text>("Player").text, "50/100");
  // The text shows the new value while the bar has not begun to fall, because its way down is
  // smoothed.
  EXPECT_EQ(Find<Image>("Player").fillAmount, 1);
  StepSeconds(1.5f);
  EXPECT_NEAR(Find<Image>("Player").fillAmount, 0.5f, 0.01f);

  stats.AddStatusEffect(Effect("curse-id"));
  stats.AddStatusEffect(Effect("burn-id"));
  // Adding the curse does not set off the trigger for burn. The burn's start list has run before
  // its trigger logs, so vigour is already 110.
  EXPECT_THAT(infoLines, ElementsAre("Attribute health: 50/100", "Stat vigour: 110"));
  stats.ResetData();
  EXPECT_EQ(Find<Text>("Player").text, "100/100");
}

}  // namespace
}  // namespace quorvel
