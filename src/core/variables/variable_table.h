#pragma once

#include "core/variables/variable.h"

namespace quorvel {

/// The named variables of one store, in the order of their definitions.
class VariableTable {
public:
  /// Starts over from a list of definition holders. Of two with one name, the first counts.
  template <class Definitions>
  void Build(const Definitions& definitions) {
    variables_.clear();
    for (const auto& definition : definitions) {
      if (definition && !Find(definition->variable.name)) variables_.push_back(definition->variable);
    }
  }

  /// Good until the table is built again.
  Variable* Find(std::string_view name);
  std::span<Variable> All() { return variables_; }

  /// Each one's value as text, by its name, for scripts to read.
  Json ToTexts() const;

  VariablesContainer Save() const;

  /// Takes the saved variables that are still defined and still saved, and reports the name of each that it replaced.
  void Load(const VariablesContainer& record, FunctionRef<void(std::string_view)> onChange);

private:
  std::vector<Variable> variables_;
};

}  // namespace quorvel
