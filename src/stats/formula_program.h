#pragma once

#include "stats/formula_term.h"

namespace quorvel {

/// A formula taken apart once: its calls and its arithmetic in one sequence of steps, in postfix order, which one loop
/// evaluates. A term that may have to be spelled as text (one that reads variables, which may hold text, or that is no
/// arithmetic) is a single step, and each of its calls has steps of its own.
class FormulaProgram {
public:
  FormulaProgram() = default;  ///< That of a blank text, which gives 0.
  explicit FormulaProgram(FormulaTerm formula);
  FormulaProgram(const FormulaProgram&) = delete;  // Its steps point into its formula.
  FormulaProgram& operator=(const FormulaProgram&) = delete;

  /// `target` is the other party; either may be null. Throws ExpressionError.
  float Evaluate(float baseValue, const Table& table, Stats* origin, Stats* target) const;

  enum class Code : std::uint8_t {
    // Each of these sets the value and leaves the one before it waiting.
    Number,
    This,
    Stat,
    StatOther,
    Attr,
    AttrOther,
    Spelled,
    // These change the value.
    Negate,
    Floor,
    Ceil,
    Round,
    Chance,
    TableRise,
    Table,
    AddNumber,
    SubtractNumber,
    MultiplyNumber,
    DivideNumber,
    // These take the waiting one as their left operand.
    Add,
    Subtract,
    Multiply,
    Divide,
    Min,
    Max,
    Rand,
    Dice
  };

  struct Step {
    Code code;
    float number = 0;
    /// A read gives (what it reads × `factor` + `addend`) / `divisor`: the one number operation that it takes at once,
    /// if any, as part of its step. The others leave every number as it is, to the bit, -0 included.
    float factor = 1, addend = -0.0f, divisor = 1;
    bool takesNumber = false;
    const FormulaCall* call = nullptr;  ///< For a stat or attribute.
    const FormulaTerm* term = nullptr;  ///< For `Spelled`.
  };

private:
  class Compiler;
  struct Calculation;

  FormulaTerm formula_;
  std::vector<Step> steps_;  ///< The formula's, up to `formulaEnd_`; then those of the calls of spelled terms.
  size_t formulaEnd_ = 0;
  size_t depth_ = 0;  ///< The most values that wait at once.
};

}  // namespace quorvel
