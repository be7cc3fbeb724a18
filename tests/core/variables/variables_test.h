#pragma once

#include "core/actions/actions.h"
#include "core/variables/variables_manager.h"
#include "support/game_test.h"

namespace quorvel {

class VariablesTest : public GameTest {
protected:
  /// `definitions` is what stands between the brackets of the database's list.
  void DefineGlobals(std::string_view definitions) {
    WriteFile("Quorvel/Databases/DatabaseVariables.json",
              fmt::format(R"({{"$type": "DatabaseVariables", "variables": {{"references": [{}]}}}})", definitions));
  }

  static AnyValue Global(std::string_view name) { return VariablesManager::GetGlobal(name); }
  static float Number(std::string_view name) { return Global(name).As<float>(); }

  /// The elements' texts, each followed by a blank.
  static std::string Contents(ListVariables& list) {
    std::string text;
    for (const Variable& element : list.Elements()) text += element.Get().ToString() + " ";
    return text;
  }
};

}  // namespace quorvel
