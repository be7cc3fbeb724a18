/*
 * Turns a parsed formula into one flat list of postfix steps and runs it with a single loop. The
 * compiler walks the terms and emits steps; calls inside terms that may need spelling as text are
 * queued and get step ranges of their own behind the main ones. A calculation runs the main range,
 * and a spelled step leads back into the loop for the calls in it that read no variable.
 */
#include "stats/formula_program.h"

#include <algorithm>

#include "core/variables/variables_manager.h"
#include "engine/math/random.h"

namespace quorvel {
namespace {

using Op = FormulaOperation;
using Code = FormulaProgram::Code;

bool ReadsVariable(const FormulaCall& call) {
  return call.operation == Op::Local || call.operation == Op::LocalOther || call.operation == Op::Global;
}

// Throws at most kMostThrown dice and scales the outcome for more. With 4000 dice of 6 faces and a
// sum of 3550 from the 1000 thrown, the mean is 3.5, the excess of 50 grows by the square root of
// 4, and the result is 14000 + 100 = 14100. A count of 0 or less throws nothing and gives 0.
float ThrowDice(int count, int faces) {
  constexpr int kMostThrown = 1000;
  const int thrown = std::min(count, kMostThrown);
  double sum = 0;
  for (int i = 0; i < thrown; ++i) sum += 1.0 + Random().Range(0, faces);
  if (count == thrown) return static_cast<float>(sum);
  // The dice that were thrown stand for all: the same mean, and the spread of that many.
  const double mean = (faces + 1.0) / 2;
  return static_cast<float>(std::round(count * mean + (sum - thrown * mean) * std::sqrt(1.0 * count / thrown)));
}

// Follows how many values wait, relying on the order of the enum: codes up to Spelled push one,
// codes from Add on take one, and those between leave the count alone. Two reads and an Add go 1,
// 2, 1, so the most is 2; the first slot holds the 0 that a run starts with.
size_t DepthOf(std::span<const FormulaProgram::Step> steps) {
  size_t depth = 0, most = 0;
  for (const FormulaProgram::Step& step : steps) {
    if (step.code <= Code::Spelled) most = std::max(most, ++depth);
    if (step.code >= Code::Add) --depth;
  }
  return most;
}

}  // namespace

class FormulaProgram::Compiler {
public:
  explicit Compiler(std::vector<Step>& steps) : steps_(steps) {}

  void Term(FormulaTerm& term) {
    // A variable may hold text that changes the arithmetic around it, so a term that reads one
    // directly is not flattened. One inside an argument spells only that argument: in
    // `max[1,local[x]]` the max remains a step.
    if (!term.expression || std::any_of(term.calls.begin(), term.calls.end(), ReadsVariable)) {
      steps_.push_back({.code = Code::Spelled, .term = &term});
      return Spelled(term);
    }
    using enum Expression::Operation;
    for (const Expression::Step& step : term.expression->Steps()) {
      const auto call = [&] { Call(term.calls[static_cast<size_t>(step.argument)]); };
      switch (step.operation) {
        case Number: Emit(Code::Number, step.number); break;
        case Argument: call(); break;
        case Negate: Emit(Code::Negate); break;
        case Add: EmitSwapped(Code::Add, Code::AddNumber); break;
        case Subtract: Emit(Code::Subtract); break;
        case Multiply: EmitSwapped(Code::Multiply, Code::MultiplyNumber); break;
        case Divide: Emit(Code::Divide); break;
        case AddNumber: EmitNumber(Code::AddNumber, step.number); break;
        case SubtractNumber: EmitNumber(Code::SubtractNumber, step.number); break;
        case MultiplyNumber: EmitNumber(Code::MultiplyNumber, step.number); break;
        case DivideNumber: EmitNumber(Code::DivideNumber, step.number); break;
        case AddArgument: call(), EmitSwapped(Code::Add, Code::AddNumber); break;
        case SubtractArgument: call(), Emit(Code::Subtract); break;
        case MultiplyArgument: call(), EmitSwapped(Code::Multiply, Code::MultiplyNumber); break;
        case DivideArgument: call(), Emit(Code::Divide); break;
      }
    }
  }

  /// Gives each call of a spelled term, and of those inside it, its own steps.
  size_t Finish() {
    size_t depth = 0;
    // Call may queue more calls while it runs. They wait here rather than being emitted on the
    // spot, so that the range of this call stays in one piece.
    while (!pending_.empty()) {
      FormulaCall& call = *pending_.back();
      pending_.pop_back();
      call.firstStep = steps_.size();
      Call(call);
      call.endStep = steps_.size();
      depth = std::max(depth, DepthOf(std::span(steps_).subspan(call.firstStep, call.endStep - call.firstStep)));
    }
    return depth;
  }

private:
  void Emit(Code code, float number = 0, const FormulaCall* call = nullptr) {
    steps_.push_back({.code = code, .number = number, .call = call});
  }

  /// A number operation on a read is part of the read's step; the read is always the step just before it.
  void EmitNumber(Code code, float number) {
    Step& last = steps_.back();
    // Only one operation fits into a read. In `2*(1+stat[a])` the 1 becomes the addend; taking the
    // 2 as factor as well would give a * 2 + 1, so the multiplication gets its own step.
    if (!IsRead(last.code) || last.takesNumber) return Emit(code, number);
    last.takesNumber = true;
    if (code == Code::MultiplyNumber) {
      last.factor = number;
    } else if (code == Code::DivideNumber) {
      last.divisor = number;
    } else {
      last.addend = code == Code::AddNumber ? number : -number;  // x - n is x + -n, to the bit.
    }
  }

  /// A lone number on the left of an addition or a multiplication becomes the number that its right operand takes,
  /// when that operand is one step: the operation gives the same either way round, to the bit, as the number is never
  /// NaN.
  void EmitSwapped(Code code, Code withNumber) {
    const size_t count = steps_.size();
    // In postfix order an operand that ends in a push is that push alone, so the last two steps
    // show whether the left operand is a lone number and the right one a single step. `2*stat[a]`
    // thus becomes one read with factor 2.
    if (count < 2 || steps_[count - 2].code != Code::Number || steps_.back().code > Code::Spelled) return Emit(code);
    const float number = steps_[count - 2].number;
    steps_.erase(steps_.end() - 2);
    EmitNumber(withNumber, number);
  }

  static bool IsRead(Code code) { return code >= Code::This && code <= Code::AttrOther; }

  void Call(FormulaCall& call) {
    switch (call.operation) {
      case Op::This: return Emit(Code::This);
      case Op::Stat: return Read(Code::Stat, call);
      case Op::StatOther: return Read(Code::StatOther, call);
      case Op::Attr: return Read(Code::Attr, call);
      case Op::AttrOther: return Read(Code::AttrOther, call);
      case Op::Local:
      case Op::LocalOther:
      case Op::Global: return;  // Only a spelled term reads variables.
      case Op::Chance: return Apply(Code::Chance, call);
      case Op::Round: return Apply(Code::Round, call);
      case Op::Floor: return Apply(Code::Floor, call);
      case Op::Ceil: return Apply(Code::Ceil, call);
      case Op::TableRise: return Apply(Code::TableRise, call);
      case Op::Table: return Apply(Code::Table, call);
      case Op::Rand: return Apply(Code::Rand, call);
      case Op::Dice: return Apply(Code::Dice, call);
      case Op::Min: return Apply(Code::Min, call);
      case Op::Max: return Apply(Code::Max, call);
    }
  }

  void Read(Code code, FormulaCall& call) {
    Emit(code, 0, &call);
    // The name is not a step: it is spelled when the read runs. Here only the calls inside it are
    // queued, so that they have steps by then.
    if (!call.arguments.empty()) Spelled(call.arguments[0]);  // The name.
  }

  void Apply(Code code, FormulaCall& call) {
    for (FormulaTerm& argument : call.arguments) Term(argument);
    Emit(code);
  }

  // Queues the calls whose results go into the text. A variable is read straight from its holder
  // and gets no steps, but calls that spell its name need them.
  void Spelled(FormulaTerm& term) {
    for (FormulaCall& call : term.calls) {
      if (!ReadsVariable(call)) {
        pending_.push_back(&call);
      } else if (!call.arguments.empty()) {
        Spelled(call.arguments[0]);
      }
    }
  }

  std::vector<Step>& steps_;
  std::vector<FormulaCall*> pending_;
};

// The steps are built from the member and not from the parameter, as they keep pointers to its
// terms and calls. The end of the main steps has to be noted before Finish appends the others.
FormulaProgram::FormulaProgram(FormulaTerm formula) : formula_(std::move(formula)) {
  Compiler compiler(steps_);
  compiler.Term(formula_);
  formulaEnd_ = steps_.size();
  depth_ = std::max(DepthOf(steps_), compiler.Finish());
}

/// One calculation of a formula.
struct FormulaProgram::Calculation {
  const FormulaProgram& program;
  float baseValue;
  const Table& table;
  Stats* origin;
  Stats* target;

  /// Throws ExpressionError.
  float Run(size_t first, size_t end) const {
    constexpr size_t kOnStack = 32;
    float onStack[kOnStack];
    std::vector<float> onHeap(program.depth_ > kOnStack ? program.depth_ : 0);
    float* const waiting = onHeap.empty() ? onStack : onHeap.data();
    // The current value stays in `value` and only the ones below it wait. For `stat[a]-stat[b]`
    // with 10 and 4, the starting 0 waits and 10 is current, then 10 waits and 4 is current, and
    // Subtract gives 10 - 4 = 6. An empty range gives the starting 0.
    size_t count = 0;
    float value = 0;
    const auto wait = [&] { waiting[count++] = value; };
    const auto whole = [](float number) { return TruncateToInt(number); };
    for (const Step& step : std::span(program.steps_.data() + first, program.steps_.data() + end)) {
      switch (step.code) {
        case Code::Number: wait(), value = step.number; break;
        case Code::This: wait(), value = Take(step, baseValue); break;
        case Code::Stat: wait(), value = Take(step, ReadStat(*step.call, origin, target)); break;
        // The parties trade places: a formula behind the target's stat sees the origin as its
        // other party.
        case Code::StatOther: wait(), value = Take(step, ReadStat(*step.call, target, origin)); break;
        case Code::Attr: wait(), value = Take(step, ReadAttribute(*step.call, origin)); break;
        case Code::AttrOther: wait(), value = Take(step, ReadAttribute(*step.call, target)); break;
        case Code::Spelled: wait(), value = Evaluate(*step.term); break;
        case Code::Negate: value = -value; break;
        case Code::Chance: value = value <= Random().Value() ? 1 : 0; break;
        // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
        // 4.
        case Code::Round: value = std::nearbyint(value); break;
        case Code::Floor: value = std::floor(value); break;
        case Code::Ceil: value = std::ceil(value); break;
        case Code::TableRise: value = table.PercentNextTier(value); break;
        case Code::Table: value = table.Tier(value); break;
        case Code::AddNumber: value += step.number; break;
        case Code::SubtractNumber: value -= step.number; break;
        case Code::MultiplyNumber: value *= step.number; break;
        case Code::DivideNumber: value /= step.number; break;
        case Code::Add: value = waiting[--count] + value; break;
        case Code::Subtract: value = waiting[--count] - value; break;
        case Code::Multiply: value = waiting[--count] * value; break;
        case Code::Divide: value = waiting[--count] / value; break;
        case Code::Rand: value = static_cast<float>(Random().Range(whole(waiting[--count]), whole(value))); break;
        case Code::Dice: value = ThrowDice(whole(waiting[--count]), whole(value)); break;
        // Both operands are truncated first, so `min[2.7,5]` gives 2.
        case Code::Min: value = static_cast<float>(std::min(whole(waiting[--count]), whole(value))); break;
        case Code::Max: value = static_cast<float>(std::max(whole(waiting[--count]), whole(value))); break;
        // Every code needs a case above, since reaching this line is undefined behaviour.
        default: __builtin_unreachable();  // Spares each step a test of its code's range.
      }
    }
    return value;
  }

  /// What a read gives once its step's number operation has taken it, without a branch.
  static float Take(const Step& step, float read) { return (read * step.factor + step.addend) / step.divisor; }

  float Compute(const FormulaCall& call) const { return Run(call.firstStep, call.endStep); }

  /// A term that may be spelled: as arithmetic while its variables hold numbers, else as text.
  float Evaluate(const FormulaTerm& term) const {
    constexpr size_t kMostCalls = 32;
    const size_t count = term.calls.size();
    if (!term.expression || count > kMostCalls) return ExpressionEvaluator::Evaluate(Spell(term));

    float results[kMostCalls];
    for (size_t i = 0; i < count; ++i) {
      const FormulaCall& call = term.calls[i];
      if (!ReadsVariable(call)) {
        results[i] = Compute(call);
      } else if (const AnyValue value = ReadVariable(call); value.If<float>()) {
        results[i] = value.As<float>();
      } else {
        // The results so far are handed on, so that a call such as `dice[2,6]` is not rolled a
        // second time.
        return ExpressionEvaluator::Evaluate(Spell(term, {results, i}));
      }
    }
    return term.expression->Evaluate({results, count});
  }

  /// The term as text, for names and for variables that hold no number. `known` are the results of its first calls.
  std::string Spell(const FormulaTerm& term, std::span<const float> known = {}) const {
    std::string text;
    size_t copied = 0;
    for (size_t i = 0; i < term.calls.size(); ++i) {
      const FormulaCall& call = term.calls[i];
      const AnyValue value = i < known.size() ? known[i] : ReadsVariable(call) ? ReadVariable(call) : Compute(call);
      // Positions refer to the text without results and never decrease, so the pieces between them
      // are copied in one pass. If x holds the text 1+2, `local[x]*2` has the text `*(2)` with a
      // gap at 0 and becomes `1+2*(2)`, where the variable's operators mix with those around it.
      text.append(term.text, copied, call.position - copied);
      text += value.If<float>() ? ExpressionEvaluator::Literal(value.As<float>()) : value.ToString("");
      copied = call.position;
    }
    return text.append(term.text, copied);
  }

  /// The name that a call spells from its argument, which may differ from the last one.
  std::string SpelledName(const FormulaCall& call) const {
    // FindByName takes a hint with the current filling number without comparing names. As this
    // name can change between calculations, the number is set to 0, which is never given out, so
    // that the hinted record's name is compared.
    call.hint.records = 0;
    return Spell(call.arguments[0]);
  }

  AnyValue ReadVariable(const FormulaCall& call) const {
    return call.arguments.empty() ? ReadVariable(call, call.name) : ReadVariable(call, SpelledName(call));
  }

  AnyValue ReadVariable(const FormulaCall& call, std::string_view name) const {
    if (call.operation == Op::Global) return VariablesManager::GetGlobal(name);
    const Stats* holder = call.operation == Op::Local ? origin : target;
    return holder ? VariablesManager::GetLocal(holder->gameObject(), name, true) : AnyValue();
  }

  // Always inlined into the loop: called out of line from it, each read took some 15 ns more than its instructions
  // account for.
  [[gnu::always_inline]] float ReadStat(const FormulaCall& call, Stats* of, Stats* other) const {
    if (!of) return 0;
    if (call.arguments.empty()) return of->GetStat(call.name, other, call.hint);
    return of->GetStat(SpelledName(call), other, call.hint);
  }

  [[gnu::always_inline]] float ReadAttribute(const FormulaCall& call, Stats* of) const {
    if (!of) return 0;
    if (call.arguments.empty()) return of->GetAttrValue(call.name, call.hint);
    return of->GetAttrValue(SpelledName(call), call.hint);
  }
};

float FormulaProgram::Evaluate(float baseValue, const Table& table, Stats* origin, Stats* target) const {
  return Calculation{*this, baseValue, table, origin, target}.Run(0, formulaEnd_);
}

}  // namespace quorvel
