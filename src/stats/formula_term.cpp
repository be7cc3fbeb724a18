/*
 * Breaks formula text into clauses at the operators outside brackets and rebuilds it as arithmetic
 * with gaps where the results of calls belong. A clause with operators of its own is appended to
 * the same term by recursion, while the arguments of a call are parsed into terms of their own.
 * Each finished term is then compiled to an expression; if that fails, the term is kept without
 * one, to be calculated as text.
 */
#include "stats/formula_term.h"

#include <algorithm>

namespace quorvel {
namespace {

/// Beyond this many pieces, each further one reads as -1.
constexpr int MAX_ITERATIONS = 500;
constexpr std::string_view ALLOWED_MATH_SYMBOLS = "0123456789+-/*.()";
constexpr size_t kNowhere = std::string_view::npos;

enum class Takes { Name, Number, TwoNumbers };

struct Syntax {
  std::string_view head;
  FormulaOperation operation;
  Takes takes;
};

using enum FormulaOperation;
constexpr Syntax OPERATIONS[] = {
    {"stat", Stat, Takes::Name},
    {"attr", Attr, Takes::Name},
    {"stat:other", StatOther, Takes::Name},
    {"attr:other", AttrOther, Takes::Name},
    {"local", Local, Takes::Name},
    {"local:other", LocalOther, Takes::Name},
    {"global", Global, Takes::Name},
    {"rand", Rand, Takes::TwoNumbers},
    {"dice", Dice, Takes::TwoNumbers},
    {"chance", Chance, Takes::Number},
    {"min", Min, Takes::TwoNumbers},
    {"max", Max, Takes::TwoNumbers},
    {"round", Round, Takes::Number},
    {"floor", Floor, Takes::Number},
    {"ceil", Ceil, Takes::Number},
    {"table:rise", TableRise, Takes::Number},
    {"table", Table, Takes::Number},
};

struct Clause {
  std::string_view term;
  char separator = 0;  ///< What follows it.
};

/// Follows nested brackets. A closer without its partner closes nothing.
class Brackets {
public:
  // An opener that is never closed keeps all that follows inside it, so Split finds no more
  // separators there.
  void Pass(char character) {
    if (character == '(' || character == '[') open_.push_back(character == '(' ? ')' : ']');
    if (AreOpen() && character == open_.back()) open_.pop_back();
  }
  bool AreOpen() const { return !open_.empty(); }

private:
  std::string open_;
};

/// At those separators that lie outside all brackets.
std::vector<Clause> Split(std::string_view text, std::string_view separators) {
  std::vector<Clause> clauses;
  Brackets brackets;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    brackets.Pass(text[i]);
    if (brackets.AreOpen() || separators.find(text[i]) == kNowhere) continue;
    clauses.push_back({text.substr(start, i - start), text[i]});
    start = i + 1;
  }
  clauses.push_back({text.substr(start)});
  return clauses;
}

/// Takes off each pair of brackets around the whole: one opened at the start and not closed before the end. The pairs
/// are found in one pass, as `Brackets` forms them, so that deep nesting costs no more than its length.
std::string_view WithoutParentheses(std::string_view text) {
  // Limiting the openers to half the length keeps the pairs that come off from overlapping.
  size_t leading = 0;
  while (leading < text.size() / 2 && text[leading] == '(') ++leading;
  if (leading == 0) return text;

  std::vector<size_t> closedAt(leading, kNowhere);  // For each leading bracket.
  std::vector<std::pair<char, size_t>> open;        // The closer that each open bracket waits for, and where it is.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(' || text[i] == '[') {
      open.emplace_back(text[i] == '(' ? ')' : ']', i);
    } else if (!open.empty() && text[i] == open.back().first) {
      if (open.back().second < leading) closedAt[open.back().second] = i;
      open.pop_back();
    }
  }
  // In `((a)+(b))` the first bracket closes at 8, the last place, and comes off; the second closes
  // at 3, short of 7, and stays, which leaves `(a)+(b)`. A bracket that never closes counts as
  // closing past the end.
  size_t layers = 0;
  while (layers < leading && text[text.size() - 1 - layers] == ')' && closedAt[layers] >= text.size() - 1 - layers) {
    ++layers;
  }
  return text.substr(layers, text.size() - 2 * layers);
}

// The digit is required so that an empty clause is no math and can still count as a sign.
bool IsPlainMath(std::string_view text) {
  return text.find_first_not_of(ALLOWED_MATH_SYMBOLS) == kNowhere && text.find_first_of("0123456789") != kNowhere;
}

bool IsPlainName(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char each) { return std::isalnum(each) || each == '-' || each == '/'; });
}

std::optional<Expression> Compile(const FormulaTerm& term) {
  std::string text = term.text;
  // Going from last to first keeps the earlier positions valid. For `stat[a]-stat[b]` the text is
  // `-` with gaps at 0 and 1: it becomes `-{1}` and then `{0}-{1}`.
  for (size_t i = term.calls.size(); i-- > 0;) text.insert(term.calls[i].position, fmt::format("{{{}}}", i));
  try {
    return Expression(text, static_cast<int>(term.calls.size()));
  } catch (const ExpressionError&) {
    return std::nullopt;
  }
}

class FormulaParser {
public:
  // Nested arguments come through here too, so one count of pieces limits the whole formula.
  FormulaTerm Parse(std::string_view text) {
    FormulaTerm term;
    Append(text, term);
    term.expression = Compile(term);
    return term;
  }

private:
  void Append(std::string_view text, FormulaTerm& term) {
    if (iterations_++ > MAX_ITERATIONS) {
      term.text += "-1";
      return;
    }
    const std::vector<Clause> clauses = Split(WithoutParentheses(text), "+-*/");
    for (const auto& [written, separator] : clauses) {
      const std::string_view clause = WithoutParentheses(written);
      const bool isSign = written.empty() && (separator == '-' || separator == '+');
      if (IsPlainMath(clause)) {
        // The brackets keep sums whole: without them `(1+2)*stat[a]`, whose own pair came off
        // above, would turn into 1+2*a.
        term.text += fmt::format("({})", clause);
      } else if (clauses.size() > 1 && clause.find_first_of("+-*/") != kNowhere) {
        // A clause such as `max[1+2,3]` next to an operator also gets here. In the next pass it is
        // the only clause, which fails the size test, and so it reaches ParseCall instead of
        // recursing again.
        term.text += '(';
        Append(clause, term);
        term.text += ')';
      } else if (std::optional<FormulaCall> call = ParseCall(clause)) {
        call->position = term.text.size();
        term.calls.push_back(std::move(*call));
      } else if (!isSign) {
        continue;  // An unknown clause takes its operator with it.
      }
      if (separator) term.text += separator;
    }
  }

  std::optional<FormulaCall> ParseCall(std::string_view clause) {
    if (clause.starts_with("this[value]")) return FormulaCall{This};
    // The first opener and the last closer enclose nested calls whole, as in `max[1,stat[a]]`.
    // Brackets with nothing between them make no call.
    const size_t open = clause.find('['), close = clause.rfind(']');
    if (open == kNowhere || close == kNowhere || close <= open + 1) return std::nullopt;
    const auto syntax = std::find_if(std::begin(OPERATIONS), std::end(OPERATIONS),
                                     [&](const Syntax& each) { return each.head == clause.substr(0, open); });
    if (syntax == std::end(OPERATIONS)) return std::nullopt;

    const std::string_view inner = clause.substr(open + 1, close - open - 1);
    FormulaCall call{syntax->operation};
    if (syntax->takes == Takes::TwoNumbers) {
      if (inner.find(',', 1) >= inner.size() - 1) return std::nullopt;
      const std::vector<Clause> pieces = Split(inner, ",");
      // The call gets two arguments whatever the count of pieces, as its step takes two operands;
      // unless there are exactly two pieces, both are blank.
      for (size_t i = 0; i < 2; ++i) call.arguments.push_back(Parse(pieces.size() == 2 ? pieces[i].term : ""));
    } else if (syntax->takes == Takes::Name && IsPlainName(inner)) {
      call.name = inner;
    } else {
      call.arguments.push_back(Parse(inner));
    }
    return call;
  }

  int iterations_ = 0;
};

}  // namespace

FormulaTerm ParseFormula(std::string_view text) { return FormulaParser().Parse(text); }

}  // namespace quorvel
