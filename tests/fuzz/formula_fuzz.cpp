// The evaluator's arithmetic, and the stats' formulas that read stats, attributes, variables and chance.

#include "core/math/expression.h"
#include "fuzz/fuzz_target.h"
#include "stats/formula.h"
#include "stats/stats.h"

namespace quorvel {

// Runs the input through the bare evaluator and then through whole formulas. Only the evaluator
// may answer with an ExpressionError: Calculate stands outside the try, so an exception that
// leaves it ends the run.
void FuzzOne(TestGame& game, std::string_view bytes) {
  // Runs with the first input only. The databases and both objects then serve every later input,
  // as nothing here restarts the game.
  static const bool ready = [&] {
    game.WriteFile("Quorvel/Databases/DatabaseVariables.json", R"({"$type": "DatabaseVariables",
      "variables": {"references": [{"name": "luck", "value": -2}, {"name": "sum", "value": "1+2"}]}})");
    // The stats hen and egg read each other, so a formula that names either one enters a cycle,
    // while lead needs both objects.
    game.WriteFile("Quorvel/Databases/DatabaseStats.json", R"({"$type": "DatabaseStats",
      "statsAsset": {"stats": [
        {"$id": "a", "uniqueID": "1", "stat": {"uniqueName": "a", "baseValue": 4}},
        {"uniqueID": "2", "stat": {"uniqueName": "lead", "formula": {"formula": "stat[a]-stat:other[a]"}}},
        {"uniqueID": "3", "stat": {"uniqueName": "hen", "formula": {"formula": "stat[egg]+1"}}},
        {"uniqueID": "4", "stat": {"uniqueName": "egg", "formula": {"formula": "stat[hen]+10"}}}]},
      "attrsAsset": {"attributes": [{"uniqueID": "5", "attribute": {"uniqueName": "hp", "stat": "#a"}}]}})");
    game.LoadScene(R"(
      {"name": "Own", "components": [{"$type": "Stats"},
        {"$type": "LocalVariables", "references": [{"name": "best", "value": "a"}]}]},
      {"name": "Other", "components": [{"$type": "Stats"},
        {"$type": "LocalVariables", "references": [{"name": "mood", "value": 0.5}]}]})");
    return true;
  }();
  (void)ready;

  const std::string text(bytes);
  try {
    const float arguments[] = {1.5f, -2};
    Expression(text, 2).Evaluate(arguments);
  } catch (const ExpressionError&) {
  }
  Formula(text).Calculate(7, &TestGame::Find<Stats>("Own"), &TestGame::Find<Stats>("Other"));
  // The same text without either object, so that references to them meet null.
  Formula(text).Calculate(7, nullptr, nullptr);
}

}  // namespace quorvel
