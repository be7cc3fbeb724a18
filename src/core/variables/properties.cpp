/*
 * Implements fields that hold a constant or a variable, and references to a single variable. While
 * content is read, `ReadProperty` tries a variable reference first and the constant second, and
 * notes the outcome in `optionIndex`, by which `GetValue` later chooses between `value` and
 * `ReadVariable`. `VariableProperty` has no constant: its `variableType` picks the locator for
 * reading and writing, and the event for listening.
 */
#include "core/variables/properties.h"

namespace quorvel {
namespace {

// The options that use a variable follow `Value` in the order of the scopes.
PropertyOption OptionFor(VarType scope) { return static_cast<PropertyOption>(static_cast<int>(scope) + 1); }
// Must not be given `Value`, which would become -1. `UseLocalVariable` is 2 and gives scope 1.
VarType ScopeOf(PropertyOption option) { return static_cast<VarType>(static_cast<int>(option) - 1); }

// Tells a long form from a constant written as an object: `{"x": 1, "y": 2}` has none of these
// fields and is a constant. An empty object counts as a long form.
bool IsLongForm(const Json& json) {
  if (!json.IsObject()) return false;
  for (const std::string_view field : {"optionIndex", "value", "global", "local", "list"}) {
    if (json.Find(field)) return true;
  }
  return json.Members().empty();
}

template <class T>
bool ReadProperty(BaseProperty<T>& property, const Json& json, Reader& reader) {
  // References have to be objects here, so a plain string in a `StringProperty` stays a constant
  // and is not taken for the name of a global variable.
  if (const std::optional<VarType> scope = property.ReadReference(json, reader)) {
    property.optionIndex = OptionFor(*scope);
    return true;
  }
  // Vectors, colours and sprites can be written as objects too; for the rest, an object is a misspelt long form.
  constexpr bool kIsScalar = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;
  if (kIsScalar ? json.IsObject() : IsLongForm(json)) return false;
  // Needed when the field was set up in code to use a variable; otherwise the constant would be
  // read but never used.
  property.optionIndex = PropertyOption::Value;
  reader.Read(property.value, json);
  return true;
}

}  // namespace

template <class T>
void BaseProperty<T>::Describe(TypeBuilder<BaseProperty>& type) {
  type.Field("optionIndex", &BaseProperty::optionIndex).Field("value", &BaseProperty::value);
  type.template Base<VariableLocators>().ShortForm(&ReadProperty<T>);
}

template <class T>
T BaseProperty<T>::ReadVariable(Handle<GameObject> invoker) const {
  return GetIn(ScopeOf(optionIndex), invoker).template As<T>();
}

template <class T>
std::string BaseProperty<T>::ToString() const {
  switch (optionIndex) {
    case OPTION::Value: return AnyValue(value).ToString("(none)");
    case OPTION::UseGlobalVariable: return "(Global Variable)";
    case OPTION::UseLocalVariable: return "(Local Variable)";
    case OPTION::UseListVariable: return "(List Variable)";
  }
  return "unknown";
}

// The member templates are defined in this source file, so a property of a further type needs its
// own line here, or its users will not link.
template struct BaseProperty<float>;
template struct BaseProperty<bool>;
template struct BaseProperty<std::string>;
template struct BaseProperty<Color>;
template struct BaseProperty<Vector2>;
template struct BaseProperty<Vector3>;
template struct BaseProperty<Handle<Sprite>>;
template struct BaseProperty<Handle<Texture2D>>;

void VariableProperty::Describe(TypeBuilder<VariableProperty>& type) {
  type.Field("variableType", &VariableProperty::variableType).Base<VariableLocators>();
  type.ShortForm([](VariableProperty& self, const Json& json, Reader& reader) {
    const std::optional<VarType> scope = self.ReadReference(json, reader);
    if (scope) self.variableType = *scope;
    return scope.has_value();
  });
}

std::string VariableProperty::ToString() const {
  const std::string text = ToStringIn(variableType);
  return text.empty() ? "(unknown)" : text;
}

template <class Use>
void VariableProperty::WithChangeEvent(GameObject& invoker, const Use& use) const {
  // `use` runs at most once, and not at all when no holder is found. The holder is resolved anew
  // on each call, so `Forget` reaches the event that `Listen` used only while the name and the
  // holder are still the same.
  VariablesEvents& events = VariablesManager::Events();
  if (variableType == VarType::GlobalVariable) {
    use(events.Global(global.name));
  } else if (variableType == VarType::LocalVariable) {
    if (const Handle<GameObject> holder = local.GetGameObject(invoker)) use(events.Local(*holder, local.name));
  } else if (const Handle<GameObject> holder = list.GetGameObject(invoker)) {
    use(events.List(*holder).onListAny);
  }
}

void VariableProperty::Listen(Component& owner, std::function<void()> onChange) const {
  // Moving `onChange` out is fine because the lambda is not called a second time.
  WithChangeEvent(owner.gameObject(), [&](auto& event) { event.Listen(owner, std::move(onChange)); });
}

void VariableProperty::Forget(Component& owner) const {
  WithChangeEvent(owner.gameObject(), [&](auto& event) { event.Forget(owner); });
}

}  // namespace quorvel
