/*
 * Tests variables and list variables against operands that are resolved for the same invoker.
 * `Comparing::Check` reads the variable, resolves `compareTo`, and lets the operand's type choose
 * the `Compare` overload, so each concrete condition merely names its operand type. The two list
 * conditions stand apart and look up a `ListVariables` instead. Where nothing is found the answer
 * is false, except that an object reference that is not there equals another that is not there.
 */
#include "core/conditions/condition.h"
#include "core/variables/properties.h"
#include "core/variables/targets.h"

namespace quorvel {
namespace {

/// Compares a variable with `compareTo`. Only numbers heed `comparison`; every other kind tests for equality.
class ConditionVariable : public ICondition {
public:
  enum class Comparison { Equal, EqualInteger, Less, LessOrEqual, Greater, GreaterOrEqual };

  Comparison comparison = Comparison::Equal;
  VariableProperty variable;

  static void Describe(TypeBuilder<ConditionVariable>& type) {
    type.Field("comparison", &ConditionVariable::comparison).Field("variable", &ConditionVariable::variable);
  }

protected:
  // Protected because this class has no `Check` of its own; it serves as a base for `Comparing`.
  ConditionVariable() = default;

  // A held value that does not convert to a number fails every comparison, Less and Greater alike.
  bool Compare(const AnyValue& held, float other) const {
    const std::optional<float> number = held.ToNumber();
    if (!number) return false;
    switch (comparison) {
      // Equality has a tolerance while the orderings below are exact, so a value a hair above 3
      // can equal 3 and still fail LessOrEqual.
      case Comparison::Equal: return Approximately(*number, other);
      // Both sides are rounded, by default with halves going to the even neighbor: 2.5 becomes 2,
      // so it equals 2 but not 3.
      case Comparison::EqualInteger: return std::nearbyint(*number) == std::nearbyint(other);
      case Comparison::Less: return *number < other;
      case Comparison::LessOrEqual: return *number <= other;
      case Comparison::Greater: return *number > other;
      case Comparison::GreaterOrEqual: return *number >= other;
    }
    return false;
  }

  // Goes through `Vector4` to compare with a tolerance. Alpha counts like the other channels.
  static bool Compare(const AnyValue& held, const Color& other) {
    const auto channels = [](const Color& color) { return Vector4(color.r, color.g, color.b, color.a); };
    return held.If<Color>() && Approximately(channels(held.As<Color>()), channels(other));
  }

  template <class T>
  static bool Compare(const AnyValue& held, const T& other) {
    if constexpr (std::is_base_of_v<ObjectHandle, T>) {
      return held.As<T>() == other;  // Two that are missing are equal.
    } else if constexpr (AnyVector<T>) {
      // `If` demands the exact kind, so a variable of another type is unequal instead of being
      // converted. The same holds below, where a text variable that was never given a text equals
      // no text, not even an empty one.
      return held.If<T>() && Approximately(*held.If<T>(), other);
    } else {
      return held.If<T>() && *held.If<T>() == other;
    }
  }
};
QUORVEL_REGISTER(ConditionVariable);

// `Self` is the concrete condition, so that each one describes itself to a `TypeBuilder` of its
// own type.
template <class Self, class Operand>
class Comparing : public ConditionVariable {
public:
  Operand compareTo;

  static void Describe(TypeBuilder<Self>& type) { type.Field("compareTo", &Comparing::compareTo); }

  bool Check(Handle<GameObject> invoker) final {
    const AnyValue held = variable.Get(invoker);
    // A target offers `GetGameObject` where properties offer `GetValue`. The choice must be made
    // at compile time, since the branch not taken would not compile for the other kind of operand.
    if constexpr (std::is_same_v<Operand, TargetGameObject>) {
      return Compare(held, compareTo.GetGameObject(invoker));
    } else {
      return Compare(held, compareTo.GetValue(invoker));
    }
  }
};

class ConditionVariableNumber final : public Comparing<ConditionVariableNumber, NumberProperty> {};
QUORVEL_REGISTER(ConditionVariableNumber);

class ConditionVariableBool final : public Comparing<ConditionVariableBool, BoolProperty> {};
QUORVEL_REGISTER(ConditionVariableBool);

class ConditionVariableString final : public Comparing<ConditionVariableString, StringProperty> {};
QUORVEL_REGISTER(ConditionVariableString);

class ConditionVariableColor final : public Comparing<ConditionVariableColor, ColorProperty> {};
QUORVEL_REGISTER(ConditionVariableColor);

class ConditionVariableVector2 final : public Comparing<ConditionVariableVector2, Vector2Property> {};
QUORVEL_REGISTER(ConditionVariableVector2);

class ConditionVariableVector3 final : public Comparing<ConditionVariableVector3, Vector3Property> {};
QUORVEL_REGISTER(ConditionVariableVector3);

class ConditionVariableGameObject final : public Comparing<ConditionVariableGameObject, TargetGameObject> {};
QUORVEL_REGISTER(ConditionVariableGameObject);

class ConditionVariableSprite final : public Comparing<ConditionVariableSprite, SpriteProperty> {};
QUORVEL_REGISTER(ConditionVariableSprite);

class ConditionVariableTexture2D final : public Comparing<ConditionVariableTexture2D, Texture2DProperty> {};
QUORVEL_REGISTER(ConditionVariableTexture2D);

class ConditionGameObjectInList final : public ICondition {
public:
  HelperListVariable listVariables;
  TargetGameObject containsObject;

  static void Describe(TypeBuilder<ConditionGameObjectInList>& type) {
    type.Field("listVariables", &ConditionGameObjectInList::listVariables)
        .Field("containsObject", &ConditionGameObjectInList::containsObject);
  }

  // True if an element of the list refers to the object; an empty list gives false.
  bool Check(Handle<GameObject> invoker) override {
    const Handle<GameObject> object = containsObject.GetGameObject(invoker);
    const Handle<ListVariables> list = listVariables.GetListVariables(invoker);
    // Without the test of `object`, an empty target would match an element that refers to nothing.
    // A list of another type is turned down before its elements are read.
    if (!object || !list || list->type != DataType::GameObject) return false;
    const std::span<const Variable> elements = list->Elements();
    return std::any_of(elements.begin(), elements.end(), [&](auto& each) { return each.Get().AsObject() == object; });
  }
};
QUORVEL_REGISTER(ConditionGameObjectInList);

class ConditionListVariableCount final : public ICondition {
public:
  enum class Comparison { Equals, Different, LessThan, GreaterThan };

  HelperListVariable listVariable;
  Comparison comparison = Comparison::Equals;
  int count = 0;

  static void Describe(TypeBuilder<ConditionListVariableCount>& type) {
    type.Field("listVariable", &ConditionListVariableCount::listVariable)
        .Field("comparison", &ConditionListVariableCount::comparison)
        .Field("count", &ConditionListVariableCount::count);
  }

  bool Check(Handle<GameObject> invoker) override {
    const Handle<ListVariables> list = listVariable.GetListVariables(invoker);
    // No list is not the same as an empty one: it fails even Different, whereas an empty list
    // passes Equals with a count of 0.
    if (!list) return false;
    switch (comparison) {
      case Comparison::Equals: return list->Count() == count;
      case Comparison::Different: return list->Count() != count;
      case Comparison::LessThan: return list->Count() < count;
      case Comparison::GreaterThan: return list->Count() > count;
    }
    return false;
  }
};
QUORVEL_REGISTER(ConditionListVariableCount);

}  // namespace
}  // namespace quorvel
