#pragma once

#include "core/services/database.h"
#include "core/variables/variable.h"

namespace quorvel {

/// The definition of a global variable.
class SOVariable final : public Asset {
public:
  Variable variable;

  static void Describe(TypeBuilder<SOVariable>& type);
};

class GlobalVariables final : public Asset {
public:
  std::vector<Handle<SOVariable>> references;  ///< Of two with one name, the first counts.

  static void Describe(TypeBuilder<GlobalVariables>& type);
};

/// A label that authors sort variables by. The game does not read it.
struct Tag {
  static constexpr std::array<std::string_view, 12> COLOR_NAMES = {
      "Red", "Pink", "Grape", "Violet", "Indigo", "Blue", "Cyan", "Teal", "Green", "Lime", "Yellow", "Orange"};
  static constexpr std::array<std::string_view, 12> COLOR_HEXS = {"#f03e3e", "#d6336c", "#ae3ec9", "#7048e8",
                                                                  "#4263eb", "#1c7ed6", "#1098ad", "#0ca678",
                                                                  "#37b24d", "#74b816", "#f59f00", "#f76707"};
  std::string name;
  int color = 0;  ///< Into the palette above.

  static void Describe(TypeBuilder<Tag>& type);
};

class GlobalTags final : public Asset {
public:
  std::array<Tag, 32> tags;  ///< One for each bit of `Variable::tags`, from the lowest.

  static void Describe(TypeBuilder<GlobalTags>& type);
};

class DatabaseVariables final : public IDatabase {
public:
  using Container = VariablesContainer;

  Handle<GlobalTags> tags;
  Handle<GlobalVariables> variables;

  static void Describe(TypeBuilder<DatabaseVariables>& type);
  static Handle<DatabaseVariables> Load() { return LoadDatabase<DatabaseVariables>(); }

  Handle<GlobalVariables> GetGlobalVariables() const { return variables; }
};

}  // namespace quorvel
