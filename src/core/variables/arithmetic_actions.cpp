#include "core/actions/action.h"
#include "core/math/expression.h"
#include "core/variables/properties.h"
#include "engine/base/format.h"
#include "engine/math/random.h"

// These read a variable as a number: no value is 0, and what does not convert raises an error.

namespace quorvel {
namespace {

float ReadNumber(const VariableProperty& variable, Handle<GameObject> invoker) {
  const std::optional<float> number = variable.Get(invoker).ToNumber();
  if (!number) throw Error("the variable \"{}\" holds no number", variable.ToString());
  return *number;
}

class ActionVariableOperationBase : public IAction {
public:
  VariableProperty variable;
  float value = 1;

  static void Describe(TypeBuilder<ActionVariableOperationBase>& type) {
    type.Field("variable", &ActionVariableOperationBase::variable).Field("value", &ActionVariableOperationBase::value);
  }

protected:
  ActionVariableOperationBase() = default;
};
QUORVEL_REGISTER(ActionVariableOperationBase);

template <class Operation>
class VariableOperation : public ActionVariableOperationBase {
public:
  bool InstantExecute(const ActionContext& context) final {
    // Counting in a global number is the commonest step of all, so that is done in place once the number has been
    // found; all else, its first time too, goes the general way, out of line.
    Variable* global = variable.variableType == VarType::GlobalVariable ? variable.global.Remembered() : nullptr;
    if (!global || global->type != DataType::Number) return Combine(context.target);
    global->varNum.value = Operation()(global->varNum.value, value);
    variable.global.RaiseChange();
    return true;
  }

private:
  [[gnu::noinline]] bool Combine(Handle<GameObject> invoker) const {
    variable.Set(Operation()(ReadNumber(variable, invoker), value), invoker);
    return true;
  }
};

class ActionVariableAdd final : public VariableOperation<std::plus<>> {};
QUORVEL_REGISTER(ActionVariableAdd);

class ActionVariableSubtract final : public VariableOperation<std::minus<>> {};
QUORVEL_REGISTER(ActionVariableSubtract);

class ActionVariableMultiply final : public VariableOperation<std::multiplies<>> {};
QUORVEL_REGISTER(ActionVariableMultiply);

class ActionVariableDivide final : public VariableOperation<std::divides<>> {};
QUORVEL_REGISTER(ActionVariableDivide);

class ActionVariableRandom final : public InstantAction {
public:
  enum class Step { Integer, Decimal };

  float minValue = 0;
  float maxValue = 10;  ///< Never drawn as an integer.
  Step step = Step::Decimal;
  VariableProperty variable;

  static void Describe(TypeBuilder<ActionVariableRandom>& type) {
    type.Field("minValue", &ActionVariableRandom::minValue)
        .Field("maxValue", &ActionVariableRandom::maxValue)
        .Field("step", &ActionVariableRandom::step)
        .Field("variable", &ActionVariableRandom::variable);
  }

  void Perform(Handle<GameObject> invoker) override {
    if (step == Step::Decimal) return variable.Set(Random().Range(minValue, maxValue), invoker);
    variable.Set(Random().Range(TruncateToInt(minValue), TruncateToInt(maxValue)), invoker);
  }
};
QUORVEL_REGISTER(ActionVariableRandom);

/// Evaluates a math expression and saves it in variable Result.
class ActionVariableMath final : public InstantAction {
public:
  std::string expression = "{0} + 1";  ///< {0} is the result's present value; {1} and {2} are the other variables.
  VariableProperty result;
  VariableProperty variable1;
  VariableProperty variable2;

  static void Describe(TypeBuilder<ActionVariableMath>& type) {
    type.Field("expression", &ActionVariableMath::expression)
        .Field("result", &ActionVariableMath::result)
        .Field("variable1", &ActionVariableMath::variable1)
        .Field("variable2", &ActionVariableMath::variable2);
  }

  void Perform(Handle<GameObject> invoker) override {
    const float numbers[] = {ReadNumber(result, invoker), ReadNumber(variable1, invoker),
                             ReadNumber(variable2, invoker)};
    if (expression != compiledText_) {
      compiledText_ = expression;
      try {
        compiled_ = Expression(expression, 3);
      } catch (const ExpressionError&) {
        compiled_.reset();  // Perhaps a format with patterns: it is then filled in and read as text.
      }
    }
    if (compiled_) return result.Set(compiled_->Evaluate(numbers), invoker);
    const auto literal = [](float number) { return ExpressionEvaluator::Literal(number); };
    result.Set(ExpressionEvaluator::Evaluate(
                   Format(expression, literal(numbers[0]), literal(numbers[1]), literal(numbers[2]))),
               invoker);
  }

private:
  // Parsed once, since lists run the same step again and again.
  std::string compiledText_;
  std::optional<Expression> compiled_;
};
QUORVEL_REGISTER(ActionVariableMath);

}  // namespace
}  // namespace quorvel
