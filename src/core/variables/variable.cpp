/*
 * Moves values between a variable's typed slots and the kind-free `AnyValue`, and reads variables
 * from JSON. `type` decides which slot a call touches: `WithSlot` picks it, `Held` wraps its
 * content for `Get`, and the `Store` overloads fill it for `TryUpdate`. Code that changes both
 * type and value must therefore set the type first, as the constructor and `Set` do.
 */
#include "core/variables/variable.h"

namespace quorvel {
namespace {

/// Calls `use` with the value of the slot that counts, if there is one.
template <class AnyVariable, class Use>
void WithSlot(AnyVariable& variable, const Use& use) {
  switch (variable.type) {
    case DataType::Null: return;
    case DataType::String: return use(variable.varStr.value);
    case DataType::Number: return use(variable.varNum.value);
    case DataType::Bool: return use(variable.varBol.value);
    case DataType::Color: return use(variable.varCol.value);
    case DataType::Vector2: return use(variable.varVc2.value);
    case DataType::Vector3: return use(variable.varVc3.value);
    case DataType::Texture2D: return use(variable.varTxt.value);
    case DataType::Sprite: return use(variable.varSpr.value);
    case DataType::GameObject: return use(variable.varObj.value);
  }
}

AnyValue Held(const std::optional<std::string>& text) { return text ? AnyValue(*text) : AnyValue(); }
template <class T>
AnyValue Held(const T& value) {
  return value;
}

// A text replaces the slot and no value empties it. Anything else, say a number, leaves the old
// text in place and returns false.
bool Store(std::optional<std::string>& slot, const AnyValue& value) {
  const std::string* text = value.If<std::string>();
  if (text) slot = *text;
  if (!value.HasValue()) slot.reset();
  return text || !value.HasValue();
}

bool Store(float& slot, const AnyValue& value) {
  const std::optional<float> number = value.ToNumber();
  if (number) slot = *number;
  return number.has_value();
}

// Takes the kinds that have no overload of their own. The value must hold exactly a `T`; handles
// also accept no value, which clears them.
template <class T>
bool Store(T& slot, const AnyValue& value) {
  constexpr bool kMayBeEmpty = std::is_base_of_v<ObjectHandle, T>;
  const bool fits = value.If<T>() || (kMayBeEmpty && !value.HasValue());
  if (fits) slot = value.As<T>();
  return fits;
}

/// "value" in place of the slot. The type of a number or a bool goes without saying, and so does that of a text.
bool ReadShortForm(Variable& variable, const Json& json, Reader& reader) {
  const Json* value = json.Find("value");
  if (!value) return false;
  // These guesses come before `ReadFields`, so that a stated type replaces them: a string value
  // with the type Color is read into the color slot.
  if (value->IsNumber()) variable.type = DataType::Number;
  if (value->IsBool()) variable.type = DataType::Bool;
  if (value->IsString()) variable.type = DataType::String;
  reader.ReadFields(variable, json, {"value"});
  // Reached when no type is given and the value is, for example, an array, which implies none.
  if (variable.type == DataType::Null) throw Error("the variable \"{}\" needs a type for its value", variable.name);
  WithSlot(variable, [&](auto& slot) { reader.ReadMember(slot, json, "value"); });
  return true;
}

}  // namespace

Variable::Variable(VariableName name, DataType type, const AnyValue& value, bool save)
    : name(std::move(name)), save(save), type(type) {
  Update(value);
}

// Assigns all fields first and then drops the tags, so a copy that should keep them must set them
// again, as `VariableTable::Save` does.
Variable::Variable(const Variable& other) {
  *this = other;
  tags = 0;
}

void Variable::Describe(TypeBuilder<Variable>& type) {
  type.Field("name", &Variable::name)
      .Field("save", &Variable::save)
      .Field("type", &Variable::type)
      .Field("tags", &Variable::tags)
      .Field("varStr", &Variable::varStr)
      .Field("varNum", &Variable::varNum)
      .Field("varBol", &Variable::varBol)
      .Field("varCol", &Variable::varCol)
      .Field("varVc2", &Variable::varVc2)
      .Field("varVc3", &Variable::varVc3)
      .Field("varTxt", &Variable::varTxt)
      .Field("varSpr", &Variable::varSpr)
      .Field("varObj", &Variable::varObj)
      .ShortForm(&ReadShortForm);
}

AnyValue Variable::Get() const {
  AnyValue value;
  WithSlot(*this, [&](const auto& slot) { value = Held(slot); });
  return value;
}

bool Variable::Update(const AnyValue& value) {
  const bool accepted = TryUpdate(value);
  if (!accepted) LogWarning("The {} variable \"{}\" cannot hold {}", DisplayName(type), name, value.ToString());
  return accepted;
}

// With the type Null there is no slot to call, so `accepted` stays true and the value is dropped.
bool Variable::TryUpdate(const AnyValue& value) {
  bool accepted = true;
  WithSlot(*this, [&](auto& slot) { accepted = Store(slot, value); });
  return accepted;
}

// The new type stays even if the value is refused. Setting Bool with a color returns false, and
// `Get` then gives whatever the bool slot held before.
bool Variable::Set(DataType newType, const AnyValue& value) {
  type = newType;
  return Update(value);
}

void VariablesContainer::Describe(TypeBuilder<VariablesContainer>& type) {
  type.Field("variables", &VariablesContainer::variables);
}

// False tells the caller that this is no bare variable. A name alone does not make one.
bool ReadBareVariable(Variable& variable, const Json& json, Reader& reader) {
  if (!json.Find("type") && !json.Find("value")) return false;
  reader.Read(variable, json);
  return true;
}

}  // namespace quorvel
