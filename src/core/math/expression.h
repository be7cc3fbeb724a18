#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"

namespace quorvel {

/// Text that is not arithmetic. The message says what is wrong with it.
struct ExpressionError : Error {
  using Error::Error;
};

/// Arithmetic in 32-bit floats (numbers, + - * /, signs and parentheses), parsed once and evaluated without allocating.
class Expression {
public:
  /// Evaluates to 0.
  Expression() = default;

  /// With an `argumentCount`, "{0}", "{1}" and so on may stand wherever a number may. Throws ExpressionError.
  explicit Expression(std::string_view text, int argumentCount = 0);

  /// `arguments` holds a value for each of the `argumentCount` that the text was parsed with.
  float Evaluate(std::span<const float> arguments = {}) const;

  /// Those that end in `Number` or `Argument` take that as their right operand in place of the one before.
  enum class Operation : std::uint8_t {
    Number,
    Argument,
    Negate,
    Add,
    Subtract,
    Multiply,
    Divide,
    AddNumber,
    SubtractNumber,
    MultiplyNumber,
    DivideNumber,
    AddArgument,
    SubtractArgument,
    MultiplyArgument,
    DivideArgument
  };

  struct Step {
    Operation operation;
    int argument = 0;
    float number = 0;
  };

  /// In postfix order, for code that builds a larger program out of the expression.
  std::span<const Step> Steps() const { return steps_; }

private:
  class Parser;

  std::vector<Step> steps_;  ///< In postfix order.
};

struct ExpressionEvaluator {
  /// Parses and evaluates in one go. Throws ExpressionError.
  static float Evaluate(std::string_view expression) { return Expression(expression).Evaluate(); }

  /// Text that evaluates to exactly `number`. The language has no exponents and no names, so large and small numbers
  /// are written out in full, and those that are not finite as divisions by zero.
  static std::string Literal(float number);
};

}  // namespace quorvel
