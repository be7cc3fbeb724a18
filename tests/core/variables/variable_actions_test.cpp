/*
 * Runs the variable actions, conditions and the change igniter the way a scene does, from JSON on
 * the object "It". The fixture defines the globals before any scene exists; Load then builds a
 * fixed scene around the component under test, and the results are read back from globals, locals
 * or the list. Table tests restart the game for each case, so they can count on the same starting
 * values, such as 4 in "n".
 */
#include "core/conditions/condition.h"
#include "core/variables/variables_test.h"

namespace quorvel {
namespace {

class VariableActions : public VariablesTest {
protected:
  VariableActions() {
    // The last five have a type but no value, so they show what an unset variable reads as: zero
    // vectors, white, and no object. "tiny" and "huge" exist for the math test, where their
    // product is -3.
    DefineGlobals(R"({"name": "n", "value": 4}, {"name": "tiny", "value": 1e-20}, {"name": "huge", "value": -3e20},
      {"name": "half", "value": 2.5}, {"name": "flag", "value": false}, {"name": "word", "value": "hi"},
      {"name": "flat", "type": "Vector2"}, {"name": "spot", "type": "Vector3"}, {"name": "tint", "type": "Color"},
      {"name": "who", "type": "GameObject"}, {"name": "icon", "type": "Sprite"})");
  }

  /// A scene with a player, a list of three objects, and the object "It" with this component.
  void Load(std::string_view component) {
    // C is the farthest of the three whether measured from the origin (9 against 2) or from the
    // player. A is the closest from the player and level with B from the origin.
    LoadScene(R"(
      {"name": "Player", "position": [1, 2, 3], "components": [{"$type": "HookPlayer"}]},
      {"name": "A", "id": "a", "position": [0, 0, 2], "components": [
        {"$type": "LocalVariables", "references": [{"name": "visits", "value": 0}]}]},
      {"name": "B", "id": "b", "position": [0, 0, -2]}, {"name": "C", "id": "c", "position": [9, 0, 0]},
      {"name": "List", "id": "list", "components": [{"$type": "ListVariables", "references": [
        {"type": "GameObject", "value": "#a"}, {"type": "GameObject", "value": "#b"},
        {"type": "GameObject", "value": "#c"}]}]},
      {"name": "It", "components": [)" +
              std::string(component) + "]}");
    Step();
  }

  // Takes the steps without their brackets, so several can be passed separated by commas.
  Actions& LoadActions(std::string_view actions) {
    Load(fmt::format(R"({{"$type": "Actions", "actionsList": [{}]}})", actions));
    return Find<Actions>("It");
  }

  void RunAfresh(std::string_view actions) {
    // Without the restart, one case's writes would reach the next: adding 1 to "n" leaves 5, and
    // the subtraction after it would no longer end at -2.
    Restart();
    LoadActions(actions).Execute(Find("It"));
  }
};

TEST_F(VariableActions, WriteWhatTheySay) {
  // An action's text starts with its type and may go on with more fields, because it is pasted
  // right after "$type". Some results worth knowing: a missing global stays null, toggling a
  // number leaves it at 4, dividing by zero gives Infinity, and the player's position (1, 2, 3)
  // becomes (1, 3) as a Vector2, from x and z. Integer random between 2.9 and 3.9 can only give 2,
  // the limits being cut to 2 and 3 with the upper one left out.
  const struct {
    const char* action;
    const char* variable;
    const char* expected;
  } cases[] = {
      {R"("ActionVariableAdd")", "n", "5"},
      {R"("ActionVariableAdd")", "missing", "null"},
      {R"("ActionVariableSubtract", "value": 6)", "n", "-2"},
      {R"("ActionVariableMultiply", "value": 2.5)", "n", "10"},
      {R"("ActionVariableDivide", "value": 0)", "n", "Infinity"},
      {R"("ActionVariableRandom", "step": "Integer", "minValue": 2.9, "maxValue": 3.9)", "n", "2"},
      {R"("ActionVariablesToggleBool")", "flag", "True"},
      {R"("ActionVariablesToggleBool")", "n", "4"},
      {R"("ActionVariablesAssignNumber", "valueFrom": "GlobalVariable", "global": "half")", "n", "1"},
      {R"("ActionVariablesAssignBool")", "flag", "True"},
      {R"("ActionVariablesAssignColor", "value": [1, 0, 0])", "tint", "RGBA(1, 0, 0, 1)"},
      {R"("ActionVariablesAssignString", "valueFrom": "Invoker")", "word", "It"},
      {R"("ActionVariablesAssignVector2", "valueFrom": "Player")", "flat", "(1, 3)"},
      {R"("ActionVariablesAssignVector3", "valueFrom": "Player")", "spot", "(1, 2, 3)"},
      {R"("ActionVariablesAssignGameObject", "value": "#b")", "who", "B"},
      {R"("ActionVariablesAssignGameObject", "valueFrom": "ListVariable", "list": "#list")", "who", "A"},
  };
  for (const auto& [action, variable, expected] : cases) {
    RunAfresh(fmt::format(R"({{"$type": {}, "variable": {{"global": "{}"}}}})", action, variable));
    // Comparing texts lets one table cover numbers, colors, vectors and objects alike.
    EXPECT_EQ(Global(variable).ToString(), expected) << action;
  }
}

TEST_F(VariableActions, MathReadsVerySmallAndVeryLargeNumbers) {
  // {0} is the present value of "n", 4, and {1} and {2} are the two variables, so this is 4 -
  // (-3e20 * 1e-20) = 7. Were either number to lose its exponent on the way into the expression,
  // the result would be far off; with "tiny" read as 0 it would be 4.
  RunAfresh(R"({"$type": "ActionVariableMath", "expression": "{0} - {2} * {1}", "result": {"global": "n"},
                "variable1": {"global": "tiny"}, "variable2": {"global": "huge"}})");
  EXPECT_FLOAT_EQ(Number("n"), 7);
}

TEST_F(VariableActions, ABadStepIsLoggedAndTheListGoesOn) {
  // The unclosed parenthesis makes the first step fail. It must neither write to "n" nor keep the
  // second step from running, so the last line logged still shows 4.
  RunAfresh(R"({"$type": "ActionVariableMath", "expression": "({0}", "result": {"global": "n"}},
               {"$type": "ActionVariableDebug", "variable": {"global": "n"}})");
  ExpectProblem("Missing close parenthesis");
  EXPECT_EQ(infoLines.back(), "n: 4");
}

TEST_F(VariableActions, ChangeAndSearchLists) {
  // Without a position, a new item goes in at the iterator, here index 0, so "It" comes first. The
  // scene has no camera, so adding one changes nothing instead of putting an empty element in the
  // list.
  const std::pair<const char*, const char*> changes[] = {
      {R"("ActionListVariableAdd", "listVariables": "#list", "item": "Invoker")", "It A B C "},
      {R"("ActionListVariableAdd", "listVariables": "#list", "item": "Camera")", "A B C "},
      {R"("ActionListVariableRemove", "listVariables": {"list": "#list", "select": "Last"})", "A B "},
      {R"("ActionListVariableClear", "listVariables": "#list")", ""},
  };
  for (const auto& [action, expected] : changes) {
    RunAfresh(fmt::format(R"({{"$type": {}}})", action));
    EXPECT_EQ(Contents(Find<ListVariables>("List")), expected) << action;
  }

  for (const auto& [select, expected] : {std::pair("Nearest", "A"), std::pair("Farthest", "C")}) {
    RunAfresh(fmt::format(R"({{"$type": "ActionListVariableSelect", "fromListVariables": "#list", "select": "{}",
                               "assignToVariable": {{"global": "who"}}}})",
                          select));
    EXPECT_EQ(Global("who").ToString(), expected);
  }

  // Pointer 9 is cut to the last index, 2; one step back gives 1, which the third action writes to
  // "n".
  RunAfresh(R"({"$type": "ActionListVariableIterator", "listVariables": "#list", "pointer": 9},
    {"$type": "ActionListVariableIterator", "listVariables": "#list", "operation": "IteratorToPrevious"},
    {"$type": "ActionListVariableIterator", "listVariables": "#list", "operation": "IteratorToVariable",
     "variable": {"global": "n"}})");
  EXPECT_EQ(Number("n"), 1);
}

TEST_F(VariableActions, ClearEmptyDropsDestroyedObjects) {
  // The actions are loaded but not run yet, so that B can be destroyed in between. The step after
  // Destroy lets the object really go before the list is searched for empty elements.
  Actions& actions = LoadActions(R"({"$type": "ActionListVariableClear", "listVariables": "#list", "clear": 1})");
  Destroy(Find("B"));
  Step();
  actions.Execute();
  EXPECT_EQ(Contents(Find<ListVariables>("List")), "A C ");
}

TEST_F(VariableActions, TheLoopRunsOneElementAfterTheOtherUntilStopped) {
  // The inner actions run with the current element as their invoker, so "word" gets its name and
  // "visits" is counted on it. The action after the loop adds to "n" only when the whole loop is
  // done.
  Load(R"({"$type": "Actions", "actionsList": [
            {"$type": "ActionListVariableLoop", "listVariables": "#list", "actions": [
              {"$type": "ActionVariablesAssignString", "variable": {"global": "word"}, "valueFrom": "Invoker"},
              {"$type": "ActionWait", "waitTime": 1},
              {"$type": "ActionVariableAdd", "variable": {"local": "visits"}}]},
            {"$type": "ActionVariableAdd", "variable": {"global": "n"}}]})");
  // The loop's own actions are an Actions component as well, so asking for the first one could
  // give the wrong list. The outer one has two actions, the inner one three.
  const auto all = Find("It").GetComponents<Actions>();
  Actions& outer = **std::find_if(all.begin(), all.end(), [](auto& a) { return a->actionsList->actions.size() == 2; });
  outer.Execute();
  for (const char* name : {"A", "B", "C"}) {
    EXPECT_EQ(Global("word"), name);
    EXPECT_EQ(Number("n"), 4);
    // Each round waits 1 second, so steps of 1.2 seconds look in at 0, 1.2 and 2.4, once within
    // each round. At 3.6 the third round has ended and "n" goes to 5.
    StepSeconds(1.2f);
  }
  EXPECT_EQ(Number("n"), 5);

  // The second run gets as far as writing "A" over "C" and is stopped during the wait. Two seconds
  // would be enough to finish the round, so "visits" still at 1 shows that nothing went on after
  // Stop.
  outer.Execute();
  outer.Stop();
  StepSeconds(2);
  EXPECT_FALSE(outer.IsExecuting());
  EXPECT_EQ(Global("word"), "A");
  EXPECT_EQ(VariablesManager::GetLocal(Find("A"), "visits"), 1);
}

TEST_F(VariableActions, ConditionsAnswer) {
  // Numbers and vectors are compared with a small tolerance, texts with regard to case. A missing
  // number matches the default to compare with, while a missing bool is false, and a variable of
  // another type, such as "word" read as a number, never matches. Two absent objects are equal.
  // Counting on the player, which has no list, is false rather than a count of 0, which would be
  // less than 3.
  const std::pair<const char*, bool> cases[] = {
      {R"("ConditionVariableNumber", "variable": {"global": "n"}, "compareTo": 4.000001)", true},
      {R"("ConditionVariableNumber", "variable": {"global": "n"}, "comparison": "Less", "compareTo": 4)", false},
      {R"("ConditionVariableNumber", "variable": {"global": "n"}, "comparison": "GreaterOrEqual", "compareTo": 4)",
       true},
      {R"("ConditionVariableNumber", "variable": {"global": "half"}, "comparison": "EqualInteger", "compareTo": 2)",
       true},
      {R"("ConditionVariableNumber", "variable": {"global": "missing"})", true},
      {R"("ConditionVariableNumber", "variable": {"global": "word"})", false},
      {R"("ConditionVariableBool", "variable": {"global": "flag"}, "comparison": "Less")", true},
      {R"("ConditionVariableBool", "variable": {"global": "missing"})", false},
      {R"("ConditionVariableString", "variable": {"global": "word"}, "compareTo": "hi")", true},
      {R"("ConditionVariableString", "variable": {"global": "word"}, "compareTo": "Hi")", false},
      {R"("ConditionVariableColor", "variable": {"global": "tint"}, "compareTo": "#ffffff")", true},
      {R"("ConditionVariableVector3", "variable": {"global": "spot"}, "compareTo": [0, 0, 1e-6])", true},
      {R"("ConditionVariableVector2", "variable": {"global": "spot"})", false},
      {R"("ConditionVariableGameObject", "variable": {"global": "who"})", true},
      {R"("ConditionVariableGameObject", "variable": {"global": "who"}, "compareTo": "Player")", false},
      {R"("ConditionGameObjectInList", "listVariables": "#list", "containsObject": "#c")", true},
      {R"("ConditionGameObjectInList", "listVariables": "#list", "containsObject": "Player")", false},
      {R"("ConditionListVariableCount", "listVariable": "#list", "comparison": "GreaterThan", "count": 2)", true},
      {R"("ConditionListVariableCount", "listVariable": "Player", "comparison": "LessThan", "count": 3)", false},
  };
  for (const auto& [condition, expected] : cases) {
    Restart();
    Load(fmt::format(R"({{"$type": {}}})", condition));
    EXPECT_EQ(Find<ICondition>("It").Check({}), expected) << condition;
  }
}

TEST_F(VariableActions, TheChangeSourceHearsEveryScope) {
  std::string triggers;
  // One trigger for each scope, all on "It" and all adding 1 to the same number, so the sum counts
  // the events.
  for (const char* variable : {R"({"global": "flag"})", R"({"local": "visits", "on": "#a"})", R"({"list": "#list"})"}) {
    triggers +=
        fmt::format(R"({{"$type": "Trigger", "igniters": {{"All": {{"$type": "IgniterVariable", "variable": {}}}}},
      "items": [{{"actions": [{{"$type": "ActionVariableAdd", "variable": {{"global": "n"}}}}]}}]}},)",
                    variable);
  }
  // Drops the comma after the last trigger, which would not be valid between the brackets.
  triggers.pop_back();
  Load(triggers);
  // "flag" is false already: writing the same value still counts as a change.
  VariablesManager::SetGlobal("flag", false);
  VariablesManager::SetLocal(Find("A"), "visits", 1);
  VariablesManager::ListClear(Find<ListVariables>("List"));
  // Starting from 4, the global and the local add 1 each, and clearing the list adds 3, one for
  // each element removed.
  EXPECT_EQ(Number("n"), 4 + 1 + 1 + 3);
}

}  // namespace
}  // namespace quorvel
