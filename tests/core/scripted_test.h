#pragma once

#include "core/actions/actions.h"
#include "core/variables/variables_manager.h"
#include "support/game_test.h"

namespace quorvel {

/// A fixture for single actions, conditions and sources, with a global variable of each kind that they need.
class ScriptedTest : public GameTest {
protected:
  ScriptedTest() {
    WriteFile("Quorvel/Databases/DatabaseVariables.json",
              R"({"$type": "DatabaseVariables", "variables": {"references": [
      {"variable": {"name": "count", "type": "Number", "value": 0}},
      {"variable": {"name": "flag", "type": "Bool", "value": true}},
      {"variable": {"name": "word", "type": "String", "value": "old"}},
      {"variable": {"name": "point", "type": "Vector3", "value": [1, 2, 3]}},
      {"variable": {"name": "thing", "type": "GameObject"}}]}})");
  }

  static constexpr const char* kCountUp =
      R"({"$type": "ActionVariableAdd", "variable": {"global": "count"}, "value": 1})";

  /// The JSON of a trigger that counts up whenever `source` sets it off.
  static std::string Counting(std::string_view source) {
    return fmt::format(R"({{"$type": "Trigger", "igniters": {{"All": {}}}, "items": [{{"actions": [{}]}}]}})", source,
                       kCountUp);
  }

  /// Opens a scene of `objects` and of the object "List", and starts that one's `actions` with itself as the invoker.
  Actions& Perform(std::string_view actions, std::string_view objects = "{}") {
    LoadScene(fmt::format(R"({}, {{"name": "List", "components": [{{"$type": "Actions", "$id": "list",
                              "actionsList": [{}]}}]}})",
                          objects, actions));
    Actions& list = Find<Actions>("List");
    list.Execute(list.gameObject());
    return list;
  }

  static float TakeCount() {
    const float count = Global<float>("count");
    VariablesManager::SetGlobal("count", 0);
    return count;
  }

  template <class T>
  static T Global(std::string_view name) {
    return VariablesManager::GetGlobal(name).As<T>();
  }
  static std::string Thing() { return VariablesManager::GetGlobal("thing").ToString(); }
};

}  // namespace quorvel
