#pragma once

#include "core/variables/variable.h"

namespace quorvel {

/// The named variables of one store, in the order of their definitions.
class VariableTable {
public:
  /// Starts over from a list of definition holders. Of two with one name, the first counts. The copies have no tags
  /// unless they are to keep them.
  template <class Definitions>
  void Build(const Definitions& definitions, bool keepTags = false) {
    variables_.clear();
    for (const auto& definition : definitions) {
      if (!definition || Find(definition->variable.name)) continue;
      Variable& copy = variables_.emplace_back(definition->variable);
      if (keepTags) copy.tags = definition->variable.tags;
    }
  }

  /// Good until the table is built again.
  Variable* Find(std::string_view name);

  /// Each one's value as text, by its name, for scripts to read.
  Json ToTexts() const;

  VariablesContainer Save() const;

  /// Takes the saved variables that are still defined and still saved, and reports the name of each that it replaced.
  void Load(const VariablesContainer& record, FunctionRef<void(std::string_view)> onChange);

private:
  std::vector<Variable> variables_;
};

}  // namespace quorvel
