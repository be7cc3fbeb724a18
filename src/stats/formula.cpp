/*
 * Keeps a formula's text and calculates it, parsing lazily: setting the text drops the parsed
 * program, and the next calculation builds it again from the text.
 */
#include "stats/formula.h"

#include "stats/formula_program.h"

namespace quorvel {

void Formula::Describe(TypeBuilder<Formula>& type) {
  type.Property("formula", &Formula::Text, &Formula::SetText).Field("table", &Formula::table);
  type.ShortForm([](Formula& self, const Json& json, Reader&) {
    if (json.IsString()) self.SetText(json.AsString());
    return json.IsString();
  });
}

void Formula::SetText(std::string text) {
  text_ = std::move(text);
  parsed_ = nullptr;
}

float Formula::Calculate(float value, Stats* origin, Stats* target) const {
  if (!parsed_) Parse();
  try {
    return parsed_->Evaluate(value, table, origin, target);
  } catch (const ExpressionError& error) {
    LogError("Formula \"{}\" cannot be calculated: {}", text_, error.what());
    return 0;
  }
}

void Formula::Parse() const {
  std::string text = text_;
  // Spaces go from a copy, so Text and the error log still show what was written. Blank text skips
  // the parser and gets the default program, which gives 0.
  std::erase(text, ' ');
  parsed_ = text.empty() ? std::make_shared<FormulaProgram>() : std::make_shared<FormulaProgram>(ParseFormula(text));
}

void FormulaAsset::Describe(TypeBuilder<FormulaAsset>& type) { type.Field("formula", &FormulaAsset::formula); }
QUORVEL_REGISTER(FormulaAsset);

}  // namespace quorvel
