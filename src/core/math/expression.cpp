/*
 * Compiles an arithmetic text once into a flat list of steps that can be evaluated many times with
 * different arguments. Tokenizer hands over one token at a time; Parser descends from sums to
 * products to signs to single operands, and appends an operation after its operands. Evaluate then
 * walks the list with one running value and a small stack of left operands that wait. Malformed
 * text raises ExpressionError during construction, so evaluation has no syntax to check.
 */
#include "core/math/expression.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace quorvel {
namespace {

/// How deeply parentheses may nest.
constexpr int kMaxNesting = 64;

/// Every level can leave a sum's and a product's left operand waiting.
constexpr int kMaxOperands = 2 * (kMaxNesting + 1) + 1;

enum class Token { End, Add, Subtract, Multiply, Divide, OpenParens, CloseParens, Number, Argument };

const char* NameOf(Token token) {
  // Indexed by the value of Token, so both must keep the same order.
  constexpr const char* kNames[] = {"EOF",        "Add",         "Subtract", "Multiply", "Divide",
                                    "OpenParens", "CloseParens", "Number",   "Argument"};
  return kNames[static_cast<int>(token)];
}

bool IsDigit(char character) { return character >= '0' && character <= '9'; }
bool IsSpace(char character) { return character == ' ' || (character >= '\t' && character <= '\r'); }

class Tokenizer {
public:
  Token currentToken = Token::End;
  float number = 0;  ///< Of the last Number token.
  int argument = 0;  ///< Of the last Argument token.

  Tokenizer(std::string_view text, int argumentCount) : rest_(text), argumentCount_(argumentCount) { NextToken(); }

  void NextToken() {
    while (IsSpace(At(0))) rest_.remove_prefix(1);
    switch (At(0)) {
      // The end takes no characters, so asking again gives End again; Accept does so after the
      // last token.
      case '\0': return Take(Token::End, 0);
      case '+': return Take(Token::Add, 1);
      case '-': return Take(Token::Subtract, 1);
      case '*': return Take(Token::Multiply, 1);
      case '/': return Take(Token::Divide, 1);
      case '(': return Take(Token::OpenParens, 1);
      case ')': return Take(Token::CloseParens, 1);
      case '{': return TakeArgument();
      default: return IsDigit(At(0)) || At(0) == '.' ? TakeNumber() : RefuseCharacter();
    }
  }

private:
  char At(size_t index) const { return index < rest_.size() ? rest_[index] : '\0'; }

  size_t SkipDigits(size_t index) const {
    while (IsDigit(At(index))) ++index;
    return index;
  }

  void Take(Token token, size_t length) {
    currentToken = token;
    rest_.remove_prefix(length);
  }

  void TakeNumber() {
    const size_t point = SkipDigits(0);
    // Takes digits, an optional point and more digits, but no exponent: "1e5" gives the number 1
    // and then fails at the e. A lone point has no digits and is refused by from_chars.
    const size_t length = At(point) == '.' ? SkipDigits(point + 1) : point;
    const std::errc error = std::from_chars(rest_.data(), rest_.data() + length, number).ec;
    if (error == std::errc::result_out_of_range) {
      // from_chars leaves number untouched when it is out of range, so the value is chosen here. A
      // digit other than 0 before the point means too large; in "0.00...1" the first character
      // that is not 0 is the point itself, which gives 0.
      const bool tooLarge = rest_.find_first_not_of('0') < point;
      number = tooLarge ? std::numeric_limits<float>::infinity() : 0;
    } else if (error != std::errc()) {
      throw ExpressionError("Not a number: {}", rest_.substr(0, length));
    }
    Take(Token::Number, length);
  }

  void TakeArgument() {
    const size_t end = SkipDigits(1);
    const std::errc error = std::from_chars(rest_.data() + 1, rest_.data() + end, argument).ec;
    // With argumentCount 2, {0} and {1} are accepted and {2} is refused. Evaluate relies on this
    // and does not check its index, so it must be given at least argumentCount values.
    if (error != std::errc() || At(end) != '}' || argument >= argumentCount_) RefuseCharacter();
    Take(Token::Argument, end + 1);
  }

  [[noreturn]] void RefuseCharacter() const {
    size_t length = 1;
    while ((At(length) & 0xC0) == 0x80) ++length;  // The whole of a UTF-8 sequence.
    throw ExpressionError("Unexpected character: {}", rest_.substr(0, length));
  }

  std::string_view rest_;
  int argumentCount_;
};

}  // namespace

class Expression::Parser {
public:
  Parser(std::string_view text, int argumentCount, std::vector<Step>& steps)
      : tokenizer_(text, argumentCount), steps_(steps) {}

  void ParseExpression() {
    ParseSum(0);
    if (!Accept(Token::End)) throw ExpressionError("Unexpected characters at end of expression");
  }

private:
  bool Accept(Token token) {
    if (tokenizer_.currentToken != token) return false;
    tokenizer_.NextToken();
    return true;
  }

  void ParseSum(int depth) {
    ParseProduct(depth);
    // Looping groups from left to right: "8-3-2" becomes (8-3)-2 = 3.
    for (bool add; (add = Accept(Token::Add)) || Accept(Token::Subtract);) {
      ParseProduct(depth);
      PushBinary(add ? Operation::Add : Operation::Subtract);
    }
  }

  void ParseProduct(int depth) {
    ParseSigned(depth);
    for (bool multiply; (multiply = Accept(Token::Multiply)) || Accept(Token::Divide);) {
      ParseSigned(depth);
      PushBinary(multiply ? Operation::Multiply : Operation::Divide);
    }
  }

  /// A right operand that is a single number or argument is folded into the operation, which saves a step.
  void PushBinary(Operation operation) {
    Step& right = steps_.back();
    // A plain number or argument as the last step is the whole right operand, since a longer one
    // ends in an operation. "1+2*3" folds the 3 into MultiplyNumber, and the sum then gets a
    // separate Add.
    if (right.operation != Operation::Number && right.operation != Operation::Argument) {
      steps_.push_back({operation});
      return;
    }
    const int first =
        static_cast<int>(right.operation == Operation::Number ? Operation::AddNumber : Operation::AddArgument);
    // Needs the four operations in the same order in the plain, number and argument groups of
    // Operation.
    right.operation = static_cast<Operation>(first + static_cast<int>(operation) - static_cast<int>(Operation::Add));
  }

  void ParseSigned(int depth) {
    bool negative = false;
    // Each minus flips the sign, so "--3" is 3. Signs bind before products, which lets "2*-3"
    // work.
    for (bool minus; (minus = Accept(Token::Subtract)) || Accept(Token::Add);) negative ^= minus;
    ParseLeaf(depth);
    if (negative) steps_.push_back({Operation::Negate});
  }

  void ParseLeaf(int depth) {
    const Token token = tokenizer_.currentToken;
    if (token == Token::Number || token == Token::Argument) {
      const Operation operation = token == Token::Number ? Operation::Number : Operation::Argument;
      // Must come before NextToken, which may overwrite the token's number and argument.
      steps_.push_back({operation, tokenizer_.argument, tokenizer_.number});
      tokenizer_.NextToken();
      return;
    }
    if (!Accept(Token::OpenParens)) throw ExpressionError("Unexpected token: {}", NameOf(token));
    // Bounds both the recursion here and the waiting operands in Evaluate, whose array has a fixed
    // size.
    if (depth == kMaxNesting) throw ExpressionError("Expression is nested too deeply");
    ParseSum(depth + 1);
    if (!Accept(Token::CloseParens)) throw ExpressionError("Missing close parenthesis");
  }

  Tokenizer tokenizer_;
  std::vector<Step>& steps_;
};

Expression::Expression(std::string_view text, int argumentCount) {
  Parser(text, argumentCount, steps_).ParseExpression();
}

float Expression::Evaluate(std::span<const float> arguments) const {
  float waiting[kMaxOperands];
  int count = 0;
  float value = 0;
  for (const Step& step : steps_) {
    switch (step.operation) {
      case Operation::Number:
      case Operation::Argument:
        // The first operand pushes the starting 0, which takes the extra slot in kMaxOperands and
        // stays at the bottom.
        waiting[count++] = value;
        value = step.operation == Operation::Number ? step.number : arguments[static_cast<size_t>(step.argument)];
        break;
      case Operation::Negate: value = -value; break;
      case Operation::Add: value = waiting[--count] + value; break;
      // The waiting value is the left operand: "8-(3-1)" has 8 waiting when value is 2, giving 6.
      case Operation::Subtract: value = waiting[--count] - value; break;
      case Operation::Multiply: value = waiting[--count] * value; break;
      case Operation::Divide: value = waiting[--count] / value; break;
      case Operation::AddNumber: value += step.number; break;
      case Operation::SubtractNumber: value -= step.number; break;
      case Operation::MultiplyNumber: value *= step.number; break;
      case Operation::DivideNumber: value /= step.number; break;
      case Operation::AddArgument: value += arguments[static_cast<size_t>(step.argument)]; break;
      case Operation::SubtractArgument: value -= arguments[static_cast<size_t>(step.argument)]; break;
      case Operation::MultiplyArgument: value *= arguments[static_cast<size_t>(step.argument)]; break;
      case Operation::DivideArgument: value /= arguments[static_cast<size_t>(step.argument)]; break;
    }
  }
  return value;
}

// Writes a number in a form that Expression can read back. The tokenizer knows no exponents,
// infinity or NaN, hence the fixed notation and the divisions by zero. A leading minus needs no
// parentheses, as ParseSigned takes it before any operand.
std::string ExpressionEvaluator::Literal(float number) {
  if (std::isnan(number)) return "(0/0)";
  if (std::isinf(number)) return number > 0 ? "(1/0)" : "(-1/0)";
  char text[64];  // The smallest float has 45 decimals.
  return {text, std::to_chars(text, text + sizeof text, number, std::chars_format::fixed).ptr};
}

}  // namespace quorvel
