#pragma once

#include <optional>

#include "core/math/expression.h"
#include "stats/stats.h"

namespace quorvel {

enum class FormulaOperation {
  This,
  Stat,
  Attr,
  StatOther,
  AttrOther,
  Local,
  LocalOther,
  Global,
  Rand,
  Dice,
  Chance,
  Min,
  Max,
  Round,
  Floor,
  Ceil,
  TableRise,
  Table
};

struct FormulaTerm;

/// One use of an operation, such as `stat[level]` or `max[1,this[value]]`.
struct FormulaCall {
  FormulaOperation operation;
  size_t position = 0;                 ///< Where its result belongs in its term's text.
  std::string name;                    ///< Empty where the one argument spells the name.
  std::vector<FormulaTerm> arguments;  ///< What stands between its brackets.
  mutable Stats::Hint hint;            ///< Where a `Stats` last found the name.
  size_t firstStep = 0, endStep = 0;   ///< Its own steps in its program, where its term is spelled.
};

/// Arithmetic with gaps for the results of calls.
struct FormulaTerm {
  std::string text;
  std::vector<FormulaCall> calls;
  std::optional<Expression> expression;  ///< The text with an argument in each gap, unless that is no arithmetic.
};

/// Takes a formula without spaces apart. Never fails: what is wrong with it shows when it is calculated.
FormulaTerm ParseFormula(std::string_view text);

}  // namespace quorvel
