#pragma once

#include <memory>

#include "engine/scene/asset.h"
#include "stats/table.h"

namespace quorvel {

class Stats;
class FormulaProgram;

/// A number computed from stats, attributes, variables and chance; docs/modules/stats.md has the language.
/// Its short form is the text.
struct Formula {
  std::string formula = "this[value]";
  Table table;

  Formula() = default;
  explicit Formula(std::string text) : formula(std::move(text)) {}

  static void Describe(TypeBuilder<Formula>& type);

  /// `target` is the other party. Either may be null, and what is read of it is then 0. A text that is not arithmetic
  /// logs an error and gives 0.
  float Calculate(float value, Stats* origin, Stats* target) const;

private:
  void Parse() const;

  mutable std::string parsedText_;
  mutable std::shared_ptr<const FormulaProgram> parsed_;  // Null for a blank text.
};

class FormulaAsset final : public Asset {
public:
  Formula formula;

  static void Describe(TypeBuilder<FormulaAsset>& type);
};

}  // namespace quorvel
