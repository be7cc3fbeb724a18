#include "stats/formula.h"

#include "core/variables/variables_manager.h"
#include "engine/math/random.h"
#include "stats/formula_term.h"
#include "stats/stats.h"

namespace quorvel {
namespace {

using Op = FormulaOperation;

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

/// One calculation of a formula.
struct FormulaData {
  float baseValue;
  const Table& table;
  Stats* origin;
  Stats* target;

  /// Throws ExpressionError.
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
      text.append(term.text, copied, call.position - copied);
      text += value.If<float>() ? ExpressionEvaluator::Literal(value.As<float>()) : value.ToString("");
      copied = call.position;
    }
    return text.append(term.text, copied);
  }

  static bool ReadsVariable(const FormulaCall& call) {
    return call.operation == Op::Local || call.operation == Op::LocalOther || call.operation == Op::Global;
  }

  template <class Use>
  auto WithName(const FormulaCall& call, const Use& use) const {
    if (call.arguments.empty()) return use(call.name);
    call.hint.records = 0;  // The name may differ from the last one.
    return use(Spell(call.arguments[0]));
  }

  AnyValue ReadVariable(const FormulaCall& call) const {
    return WithName(call, [&](std::string_view name) {
      if (call.operation == Op::Global) return VariablesManager::GetGlobal(name);
      const Stats* holder = call.operation == Op::Local ? origin : target;
      return holder ? VariablesManager::GetLocal(holder->gameObject(), name, true) : AnyValue();
    });
  }

  float ReadStat(const FormulaCall& call, Stats* of, Stats* other) const {
    return of ? WithName(call, [&](std::string_view name) { return of->GetStat(name, other, call.hint); }) : 0;
  }

  float ReadAttribute(const FormulaCall& call, Stats* of) const {
    return of ? WithName(call, [&](std::string_view name) { return of->GetAttrValue(name, call.hint); }) : 0;
  }

  float Compute(const FormulaCall& call) const {
    switch (call.operation) {
      case Op::This: return baseValue;
      case Op::Stat: return ReadStat(call, origin, target);
      case Op::StatOther: return ReadStat(call, target, origin);
      case Op::Attr: return ReadAttribute(call, origin);
      case Op::AttrOther: return ReadAttribute(call, target);
      default: return Apply(call, Evaluate(call.arguments[0]));
    }
  }

  float Apply(const FormulaCall& call, float first) const {
    switch (call.operation) {
      case Op::Chance: return first <= Random().Value() ? 1 : 0;
      case Op::Round: return std::nearbyint(first);
      case Op::Floor: return std::floor(first);
      case Op::Ceil: return std::ceil(first);
      case Op::TableRise: return table.PercentNextTier(first);
      case Op::Table: return table.Tier(first);
      default: return Combine(call.operation, TruncateToInt(first), TruncateToInt(Evaluate(call.arguments[1])));
    }
  }

  static float Combine(Op operation, int a, int b) {
    if (operation == Op::Dice) return ThrowDice(a, b);
    if (operation == Op::Rand) return static_cast<float>(Random().Range(a, b));
    return static_cast<float>(operation == Op::Min ? std::min(a, b) : std::max(a, b));
  }
};

}  // namespace

void Formula::Describe(TypeBuilder<Formula>& type) {
  type.Field("formula", &Formula::formula).Field("table", &Formula::table);
  type.ShortForm([](Formula& self, const Json& json, Reader&) {
    if (json.IsString()) self.formula = json.AsString();
    return json.IsString();
  });
}

float Formula::Calculate(float value, Stats* origin, Stats* target) const {
  if (formula != parsedText_) {
    std::string text = parsedText_ = formula;
    std::erase(text, ' ');
    parsed_ = text.empty() ? nullptr : std::make_shared<FormulaTerm>(ParseFormula(text));
  }
  try {
    return parsed_ ? FormulaData{value, table, origin, target}.Evaluate(*parsed_) : 0;
  } catch (const ExpressionError& error) {
    LogError("Formula \"{}\" cannot be calculated: {}", formula, error.what());
    return 0;
  }
}

void FormulaAsset::Describe(TypeBuilder<FormulaAsset>& type) { type.Field("formula", &FormulaAsset::formula); }
QUORVEL_REGISTER(FormulaAsset);

}  // namespace quorvel
