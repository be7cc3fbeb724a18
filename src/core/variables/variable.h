#pragma once

#include "core/variables/any_value.h"
#include "core/variables/variable_name.h"

namespace quorvel {

/// Where a variable lives.
enum class VarType { GlobalVariable, LocalVariable, ListVariable };

/// A variable's room for a value of one kind.
template <class T>
struct VariableGeneric {
  T value{};

  static void Describe(TypeBuilder<VariableGeneric>& type) { type.Field("value", &VariableGeneric::value); }
  static std::string RecordName() { return Coding<T>::Name() + " slot"; }
};

/// A named value. Only the slot that `type` names counts; the others keep what they hold.
struct Variable {
  static constexpr bool SAVE_BY_DEFAULT = true;

  VariableName name;
  bool save = SAVE_BY_DEFAULT;
  DataType type = DataType::Null;
  int tags = 0;  ///< A bit for each of the database's tags. For authors only.

  VariableGeneric<std::optional<std::string>> varStr;  ///< None until it is given a text, which may be "".
  VariableGeneric<float> varNum;
  VariableGeneric<bool> varBol;
  VariableGeneric<Color> varCol{kWhite};
  VariableGeneric<Vector2> varVc2;
  VariableGeneric<Vector3> varVc3;
  VariableGeneric<Handle<Texture2D>> varTxt;
  VariableGeneric<Handle<Sprite>> varSpr;
  VariableGeneric<Handle<GameObject>> varObj;

  Variable() = default;
  Variable(VariableName name, DataType type, const AnyValue& value, bool save = SAVE_BY_DEFAULT);
  /// A copy has no tags: they are its definition's. Assigning takes everything, tags too.
  Variable(const Variable& other);
  Variable(Variable&&) noexcept = default;
  Variable& operator=(const Variable&) = default;
  Variable& operator=(Variable&&) noexcept = default;

  static void Describe(TypeBuilder<Variable>& type);

  AnyValue Get() const;

  /// Refuses a value of another kind, with a warning and false. A number takes whatever converts to one, and no value
  /// at all clears a text or a reference.
  bool Update(const AnyValue& value);
  /// As `Update`, but leaves the warning to the caller.
  bool TryUpdate(const AnyValue& value);

  /// Changes the type first.
  bool Set(DataType newType, const AnyValue& value);

  /// Scene objects cannot be found again in another run.
  static bool CanSaveType(DataType type) { return type >= DataType::String && type <= DataType::Sprite; }
  bool CanSave() const { return CanSaveType(type); }
  bool IsSaved() const { return save && CanSave(); }
};

/// The save record of every store of variables.
struct VariablesContainer {
  std::vector<Variable> variables;

  static void Describe(TypeBuilder<VariablesContainer>& type);
};

/// The short form of a definition: the variable itself, in place of `{"variable": ...}`.
bool ReadBareVariable(Variable& variable, const Json& json, Reader& reader);

}  // namespace quorvel
