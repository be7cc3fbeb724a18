/*
 * Works out formula texts against a small database and a scene of two objects, and compares the
 * results with numbers that follow from that data. The constructor writes the databases and then
 * loads the scene; most formulas take the first object as their own side and the second as
 * `other`. Several tests calculate one formula again after its names, components or text have
 * changed, so a result kept too long would show. Problems that a test does not expect are left to
 * the base fixture, which fails on them.
 */
#include "core/variables/variables_manager.h"
#include "stats/stats.h"
#include "support/game_test.h"

namespace quorvel {
namespace {

class Formulas : public GameTest {
protected:
  // Formulas find a stat by `uniqueName`, the override finds it by `uniqueID`, and "#a" points to
  // the entry with that `$id`. Stat a is therefore 4 on Own and 9 on Other, and hp follows it on
  // both.
  Formulas() {
    WriteFile("Quorvel/Databases/DatabaseVariables.json",
              R"({"$type": "DatabaseVariables", "variables": {"references": [
      {"name": "luck", "value": -2}, {"name": "sum", "value": "1+2"}]}})");
    WriteFile("Quorvel/Databases/DatabaseStats.json", R"({"$type": "DatabaseStats",
      "statsAsset": {"stats": [
        {"$id": "a", "uniqueID": "1", "stat": {"uniqueName": "a", "baseValue": 4}},
        {"uniqueID": "2", "stat": {"uniqueName": "b-c", "baseValue": 3}},
        {"uniqueID": "3", "stat": {"uniqueName": "lead", "formula": {"formula": "stat[a]-stat:other[a]"}}},
        {"uniqueID": "4", "stat": {"uniqueName": "hen", "formula": {"formula": "stat[egg]+1"}}},
        {"uniqueID": "5", "stat": {"uniqueName": "egg", "formula": {"formula": "stat[hen]+10"}}}]},
      "attrsAsset": {"attributes": [{"uniqueID": "6", "attribute": {"uniqueName": "hp", "stat": "#a"}}]}})");
    LoadScene(R"(
      {"name": "Own", "components": [{"$type": "Stats"},
        {"$type": "LocalVariables", "references": [{"name": "best", "value": "b-c"}]}]},
      {"name": "Other", "components": [
        {"$type": "Stats", "statsOverrides": [{"statUniqueID": "1", "overrideValue": true, "baseValue": 9}]},
        {"$type": "LocalVariables", "references": [{"name": "mood", "value": 0.5}]}]})");
  }

  static float Value(std::string text) {
    return Formula(std::move(text)).Calculate(7, &Find<Stats>("Own"), &Find<Stats>("Other"));
  }
};

TEST_F(Formulas, GiveTheirValues) {
  // A variable goes in as text, not as a finished value: `stat[a]*global[sum]` becomes 4*1+2 = 6,
  // not 4*3 = 12. Reading `stat:other[lead]` swaps the sides for the inner formula, so it is 9-4 =
  // 5. `min` drops the fraction of 2.9, `round` takes halves to the even neighbour, and
  // `chance[0]` is 1 while `chance[1]` is 0. `table` steps up at 50 and 150 and stops at 99, and
  // `table:rise[100]` is the way between those two steps: (100-50)/(150-50) = 0.5.
  const std::pair<const char*, float> cases[] = {{"this[value]", 7},
                                                 {"  ", 0},
                                                 {"-stat[a]+3", -1},
                                                 {"(stat[a] + 1) * 2", 10},
                                                 {"(stat[a])+(stat[b-c])", 7},
                                                 {"2*-3", -6},
                                                 {"2*-stat[a]", -8},
                                                 {"2--3", 5},
                                                 {"8/(-stat[a])", -2},
                                                 {"attr[hp]+attr:other[hp]", 13},
                                                 {"this[value]-2+stat[a]*3/2-attr:other[hp]/4+stat:other[a]+1", 18.75f},
                                                 {"stat:other[lead]", 5},
                                                 {"stat[local[best]]", 3},
                                                 {"local:other[mood]*4", 2},
                                                 {"3-global[luck]", 5},
                                                 {"stat[a]*global[sum]", 6},
                                                 {"global[none]+2", 2},
                                                 {"2*floor[global[sum]*2]", 10},
                                                 {"global[luck]+floor[stat[a]/3]", -1},
                                                 {"1+oops*5", 6},
                                                 {"dice[0,6]", 0},
                                                 {"dice[3,1]", 3},
                                                 {"dice[2000000000,1]", 2e9f},
                                                 {"rand[4,4]", 4},
                                                 {"chance[0]", 1},
                                                 {"chance[1]", 0},
                                                 {"min[2.9,max[5,1]]", 2},
                                                 {"round[2.5]", 2},
                                                 {"round[-3.5]", -4},
                                                 {"floor[-0.5]", -1},
                                                 {"ceil[stat[a]/3]", 2},
                                                 {"table[0]", 1},
                                                 {"table[49.9]", 1},
                                                 {"table[50]", 2},
                                                 {"table[150]", 3},
                                                 {"table[9999999]", 99},
                                                 {"table[-1]", 0},
                                                 {"table[-100]", 0},
                                                 {"table:rise[100]", 0.5f},
                                                 {"table:rise[9999999]", 1}};
  for (const auto& [text, value] : cases) EXPECT_EQ(Value(text), value) << text;
  // Without components the stat and the attribute both count as 0, which leaves the 1.
  EXPECT_EQ(Formula("stat[a]+attr:other[hp]+1").Calculate(0, nullptr, nullptr), 1);
  // A million dice average 3.5 each with a spread of about 1,700 for the sum, so the tolerance is
  // almost six times that.
  EXPECT_NEAR(Value("dice[1000000,6]"), 3.5e6, 1e4);

  std::string nested = "stat[a]";
  for (int i = 0; i < 40; ++i) nested = "1+ceil[" + nested + "]";  // Each level leaves a value waiting.
  EXPECT_EQ(Value(nested), 44);
}

TEST_F(Formulas, FindTheirStatsAgainForAnotherNameOrComponent) {
  Stats& own = Find<Stats>("Own");
  Stats& other = Find<Stats>("Other");
  const Formula spelled("stat[local[best]]");
  EXPECT_EQ(spelled.Calculate(0, &own, nullptr), 3);
  // The stat's name comes from a variable here, so the same formula must move from b-c (3) to a
  // (4).
  VariablesManager::SetLocal(own.gameObject(), "best", std::string("a"));
  EXPECT_EQ(spelled.Calculate(0, &own, nullptr), 4);

  const Formula fixed("stat[b-c]+attr[hp]");
  EXPECT_EQ(fixed.Calculate(0, &own, nullptr), 7);
  EXPECT_EQ(fixed.Calculate(0, &other, nullptr), 12);
  own.SetStatBase("b-c", 5);
  // The forced initialisation brings back the database's base of 3. With the 5 set just before,
  // the sum would be 9 instead of 7.
  own.RequireInit(true);
  EXPECT_EQ(fixed.Calculate(0, &own, nullptr), 7);
}

TEST_F(Formulas, FollowEveryChangeOfTheirText) {
  Stats* own = &Find<Stats>("Own");
  Formula formula("stat[a]");
  EXPECT_EQ(formula.Calculate(0, own, nullptr), 4);
  formula.SetText("stat[a]+1");
  EXPECT_EQ(formula.Calculate(0, own, nullptr), 5);

  const FieldInfo& text = *Coding<Formula>::Described().FindField("formula");
  // Edits the string through its field description, without `SetText`: the last character turns
  // "stat[a]+1" into "stat[a]+2".
  text.Edit(&formula, [](void* value) { static_cast<std::string*>(value)->back() = '2'; });
  EXPECT_EQ(formula.Calculate(0, own, nullptr), 6);

  Reader reader(Dialect::Content);
  reader.Read(formula, Json::Parse(R"({"formula": "stat[a]*2"})"));
  EXPECT_EQ(formula.Calculate(0, own, nullptr), 8);
  // A formula can also be read from a bare string instead of an object.
  reader.Read(formula, Json::Parse(R"("stat[a]*3")"));
  EXPECT_EQ(formula.Calculate(0, own, nullptr), 12);

  Formula copied("this[value]");
  EXPECT_EQ(copied.Calculate(1, own, nullptr), 1);
  Coding<Formula>::Copy(copied, formula);
  EXPECT_EQ(copied.Calculate(1, own, nullptr), 12);
  copied = Formula(" ");
  EXPECT_EQ(copied.Calculate(1, own, nullptr), 0);
  EXPECT_EQ(formula.Calculate(1, own, nullptr), 12);
}

TEST_F(Formulas, MistakesAreLoggedAndGiveZero) {
  for (const char* text : {"1+oops", "min[1,2,3]", "(1+2"}) {
    EXPECT_EQ(Value(text), 0);
    // The logged line must contain the formula's text. Each call also takes the lines away, so it
    // has to follow its own formula inside the loop.
    ExpectProblem(text);
  }
  EXPECT_EQ(Value("stat[my_stat]"), 0);
  ExpectProblem("Stat  not present in TLB");
  // hen needs egg, and egg needs hen again. The inner hen counts as 0, so egg is 10 and hen is 11.
  EXPECT_EQ(Value("stat[hen]"), 11);
  ExpectProblem("stat hen reads that stat itself");

  std::string deep = "5";
  // This is far deeper than the 40 levels that still work above: the result is -1 instead of 5,
  // and no problem is logged.
  for (int i = 0; i < 600; ++i) deep = "ceil[" + deep + "]";
  EXPECT_EQ(Value(deep), -1);
}

// Brackets are taken off in one pass: one at a time, these would take an hour.
TEST_F(Formulas, DeepBracketsCostNoMoreThanTheirLength) {
  const auto wrapped = [](std::string_view text) {
    constexpr size_t kDepth = 1'000'000;
    return std::string(kDepth, '(') + std::string(text) + std::string(kDepth, ')');
  };
  EXPECT_EQ(Value(wrapped("2")), 2);
  EXPECT_EQ(Value(wrapped("stat[a]") + "+1"), 5);
  // The text starts and ends with a bracket, but those two are not a pair. Taking them off
  // together would break the product.
  EXPECT_EQ(Value("(" + wrapped("1") + ")*(3)"), 3);
}

}  // namespace
}  // namespace quorvel
