#include "stats/formula.h"

#include "stats/formula_program.h"

namespace quorvel {

void Formula::Describe(TypeBuilder<Formula>& type) {
  type.Field("formula", &Formula::formula).Field("table", &Formula::table);
  type.ShortForm([](Formula& self, const Json& json, Reader&) {
    if (json.IsString()) self.formula = json.AsString();
    return json.IsString();
  });
}

float Formula::Calculate(float value, Stats* origin, Stats* target) const {
  if (formula != parsedText_) Parse();
  try {
    return parsed_ ? parsed_->Evaluate(value, table, origin, target) : 0;
  } catch (const ExpressionError& error) {
    LogError("Formula \"{}\" cannot be calculated: {}", formula, error.what());
    return 0;
  }
}

void Formula::Parse() const {
  std::string text = parsedText_ = formula;
  std::erase(text, ' ');
  parsed_ = text.empty() ? nullptr : std::make_shared<FormulaProgram>(ParseFormula(text));
}

void FormulaAsset::Describe(TypeBuilder<FormulaAsset>& type) { type.Field("formula", &FormulaAsset::formula); }
QUORVEL_REGISTER(FormulaAsset);

}  // namespace quorvel
