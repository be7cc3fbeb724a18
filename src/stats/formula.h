#pragma once

#include <memory>

#include "engine/scene/asset.h"
#include "stats/table.h"

namespace quorvel {

class Stats;
class FormulaProgram;

/// A number computed from stats, attributes, variables and chance; docs/modules/stats.md has the language.
/// Its short form is the text.
class Formula {
public:
  Table table;

  Formula() = default;
  explicit Formula(std::string text) : text_(std::move(text)) {}

  static void Describe(TypeBuilder<Formula>& type);

  const std::string& Text() const { return text_; }
  /// The only way in which the text changes, so that it is taken apart again only then.
  void SetText(std::string text);

  /// `target` is the other party. Either may be null, and what is read of it is then 0. A text that is not arithmetic
  /// logs an error and gives 0.
  float Calculate(float value, Stats* origin, Stats* target) const;

private:
  void Parse() const;

  std::string text_ = "this[value]";
  mutable std::shared_ptr<const FormulaProgram> parsed_;  // Null until it is first calculated after the text was set.
};

class FormulaAsset final : public Asset {
public:
  Formula formula;

  static void Describe(TypeBuilder<FormulaAsset>& type);
};

}  // namespace quorvel
