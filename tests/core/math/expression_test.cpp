/*
 * Checks the arithmetic parser from text to value: precedence, error messages, numbered arguments,
 * nesting depth and the writing of floats as text. Parsing happens when an Expression is
 * constructed, so errors appear there, and the parsed object can then be evaluated repeatedly with
 * different arguments.
 */
#include "core/math/expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quorvel {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Gives the message of the parse error, or an empty string if the text parses; nothing is
// evaluated.
std::string ErrorOf(const std::string& text, int argumentCount = 0) {
  try {
    Expression parsed(text, argumentCount);
  } catch (const ExpressionError& error) {
    return error.what();
  }
  return "";
}

// Nested(2) is "1+1*(1+1*(1+1*1))". Each level adds 1 to the innermost 2, so the value is depth +
// 2, and 64 levels give 66.
std::string Nested(int depth) {
  std::string text;
  for (int level = 0; level < depth; ++level) text += "1+1*(";
  return text + "1+1*1" + std::string(static_cast<size_t>(depth), ')');
}

TEST(Expression, FollowsPrecedenceAndAssociatesToTheLeft) {
  const std::pair<const char*, float> cases[] = {
      {"1 - 2 - 3", -4}, {"16/4/2", 2}, {"1+2*3", 7},          {"(1+2)*3", 9},   {"2 * -3", -6},     {"--4", 4},
      {"+-+2", -2},      {"-(1-3)", 2}, {"\t.5 + 2.\n", 2.5f}, {"10 / 4", 2.5f}, {"1/0", kInfinity},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ExpressionEvaluator::Evaluate(text), expected) << text;
}

TEST(Expression, SaysWhatIsWrong) {
  // A number ends at its second point, so "12.5.3" reads 12.5 and leaves .3 over. A character of
  // several bytes such as × is reported whole.
  const std::pair<const char*, const char*> cases[] = {
      {"  ", "Unexpected token: EOF"},
      {"2 * * 3", "Unexpected token: Multiply"},
      {"(1 + 2", "Missing close parenthesis"},
      {"1 + 2)", "Unexpected characters at end of expression"},
      {"12.5.3", "Unexpected characters at end of expression"},
      {"1,5", "Unexpected character: ,"},
      {"1e5", "Unexpected character: e"},
      {"2 × 3", "Unexpected character: ×"},
      {"{0}", "Unexpected character: {"},
      {"1 + .", "Not a number: ."},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ErrorOf(text), expected) << text;
}

TEST(Expression, TakesArgumentsAtEachEvaluation) {
  // The first set gives -2 * (3 + 1) = -8 and the second 1 * (0.5 + 1) = 1.5.
  const Expression expression("-{0} * ({1} + 1)", 2);
  const float first[] = {2, 3}, second[] = {-1, 0.5f};
  EXPECT_EQ(expression.Evaluate(first), -8);
  EXPECT_EQ(expression.Evaluate(second), 1.5f);
  // With two arguments the valid ones are {0} and {1}; a higher index is refused while parsing.
  EXPECT_EQ(ErrorOf("{2}", 2), "Unexpected character: {");

  // A lone number or argument on the right of each operator, where the order of the operands matters.
  const std::pair<const char*, float> cases[] = {{"{1}-{0}", 6},   {"{1}/{0}", 4},      {"{0}-3", -1},
                                                 {"{1}/4", 2},     {"{0}*{1}+{0}", 18}, {"1-{0}*2", -3},
                                                 {"{1}/{0}/2", 2}, {"-{0}-(1-{1})", 5}};
  const float arguments[] = {2, 8};
  for (const auto& [text, value] : cases) EXPECT_EQ(Expression(text, 2).Evaluate(arguments), value) << text;
}

TEST(Expression, EndlessNestingIsAnErrorAndLengthIsNot) {
  EXPECT_EQ(ExpressionEvaluator::Evaluate(Nested(64)), 66);
  EXPECT_EQ(ErrorOf(Nested(100'000)), "Expression is nested too deeply");
  // A run of signs does not count as nesting. Their number is odd, so the result is -1.
  EXPECT_EQ(ExpressionEvaluator::Evaluate(std::string(100'001, '-') + "1"), -1);
}

TEST(Expression, ReadsBackEveryLiteral) {
  using Limits = std::numeric_limits<float>;
  // The parser takes no exponent ("1e5" is an error), so Literal has to write even 3e20 and the
  // smallest denormal in a form that reads back to exactly the same float.
  for (float number : {0.1f, -1e-12f, 3e20f, Limits::lowest(), -Limits::denorm_min(), kInfinity, -kInfinity}) {
    EXPECT_EQ(ExpressionEvaluator::Evaluate(ExpressionEvaluator::Literal(number)), number);
  }
  // NaN is unequal to itself, so it can't join the loop above.
  EXPECT_TRUE(std::isnan(ExpressionEvaluator::Evaluate(ExpressionEvaluator::Literal(Limits::quiet_NaN()))));
}

}  // namespace
}  // namespace quorvel
