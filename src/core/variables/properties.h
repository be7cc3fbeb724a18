#pragma once

#include "core/variables/locators.h"

namespace quorvel {

enum class PropertyOption { Value, UseGlobalVariable, UseLocalVariable, UseListVariable };

/// An authored value that is a constant or a variable: `NumberProperty speed = 5;`. Content writes the constant itself,
/// or a variable reference. A variable that is missing, or of another kind, reads as zero, false or empty.
template <class T>
struct BaseProperty : VariableLocators {
  using OPTION = PropertyOption;

  OPTION optionIndex = OPTION::Value;
  T value{};

  BaseProperty() = default;
  BaseProperty(T constant) : value(std::move(constant)) {}
  BaseProperty(const char* constant) requires std::is_same_v<T, std::string> : value(constant) {}

  static void Describe(TypeBuilder<BaseProperty>& type);
  static std::string RecordName() { return Coding<T>::Name() + " value"; }

  T GetValue(Handle<GameObject> invoker) const { return optionIndex == OPTION::Value ? value : ReadVariable(invoker); }

  /// Rounded down.
  int GetInt(Handle<GameObject> invoker) const requires std::is_same_v<T, float> {
    return FloorToInt(GetValue(invoker));
  }

  /// The constant's text, or the scope in parentheses.
  std::string ToString() const;

private:
  T ReadVariable(Handle<GameObject> invoker) const;
};

using NumberProperty = BaseProperty<float>;
using BoolProperty = BaseProperty<bool>;
using StringProperty = BaseProperty<std::string>;
using ColorProperty = BaseProperty<Color>;
using Vector2Property = BaseProperty<Vector2>;
using Vector3Property = BaseProperty<Vector3>;
using SpriteProperty = BaseProperty<Handle<Sprite>>;
using Texture2DProperty = BaseProperty<Handle<Texture2D>>;

/// A reference to one variable, to read and to write. Left as it is made, it names none: it reads as no value, and
/// writing does nothing.
struct VariableProperty : VariableLocators {
  VarType variableType = VarType::GlobalVariable;

  VariableProperty() = default;
  explicit VariableProperty(VarType scope) : variableType(scope) {}

  static void Describe(TypeBuilder<VariableProperty>& type);

  AnyValue Get(Handle<GameObject> invoker) const { return GetIn(variableType, invoker); }
  /// In a list, this inserts an element.
  void Set(const AnyValue& value, Handle<GameObject> invoker = {}) const { SetIn(variableType, value, invoker); }

  DataType GetVariableDataType(Handle<GameObject> invoker) const { return GetDataTypeIn(variableType, invoker); }
  std::string ToString() const;
  /// "null" without a value.
  std::string ToStringValue(Handle<GameObject> invoker) const { return Get(invoker).ToString(); }

  /// Calls `onChange` when the variable is written, or when its list grows or shrinks, for as long as `owner` lives.
  /// The holder of a local variable or a list is the one found now, with the owner's object as the invoker.
  void Listen(Component& owner, std::function<void()> onChange) const;
  /// Ends that sooner.
  void Forget(Component& owner) const;

private:
  template <class Use>
  void WithChangeEvent(GameObject& invoker, const Use& use) const;
};

}  // namespace quorvel
