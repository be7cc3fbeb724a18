/*
 * Reads references to variables from JSON and resolves them at run time. Each short form has a
 * reader that fills one locator, and the locator then finds its variable or list from the invoker
 * that is passed in. A global reference remembers what it found, guarded by the store's generation
 * and the version of the name; local and list references search again on each call.
 * `VariableLocators` holds one locator for each scope and does not record which of them counts, so
 * whoever calls `ReadReference` has to keep the scope it returns and pass it back to `GetIn`,
 * `SetIn` and the rest.
 */
#include "core/variables/locators.h"

#include "core/services/hooks.h"
#include "core/variables/global_variables_manager.h"

namespace quorvel {
namespace {

/// In a long form these members are objects.
bool HasText(const Json& json, std::string_view key) {
  const Json* member = json.Find(key);
  return member && member->IsString();
}

// A bare string is always taken as a name here. Without a textual "global" member it returns false
// before touching `global`, so that the caller can try the next form.
bool ReadGlobal(HelperGlobalVariable& global, const Json& json, Reader& reader) {
  if (json.IsString()) {
    global.name = json.AsString();
    return true;
  }
  if (!HasText(json, "global")) return false;
  Reader::RequireOnly(json, "a reference to a global variable", {"global"});
  return reader.ReadMember(global.name, json, "global");
}

template <class Locator>
void ReadHolder(Locator& locator, const Json& json, Reader& reader) {
  // A text with "#" or "/" in it is a reference: "#id" fills `targetObject` and gives
  // `GameObject`. Other text is read as a kind, so "Player" gives `Player` and leaves
  // `targetObject` alone.
  locator.targetType = ReadKindOrReference(json, reader, Locator::Target::GameObject, locator.targetObject);
}

bool ReadLocal(HelperLocalVariable& local, const Json& json, Reader& reader) {
  if (!HasText(json, "local")) return false;
  Reader::RequireOnly(json, "a reference to a local variable", {"local", "on"});
  // The field starts as `GameObject`, which would resolve to an empty `targetObject` when "on" is
  // left out. This has to come before `ReadHolder`, which replaces it when "on" is there.
  local.targetType = HelperLocalVariable::Target::Invoker;
  if (const Json* on = json.Find("on")) reader.At("on", [&] { ReadHolder(local, *on, reader); });
  return reader.ReadMember(local.name, json, "local");
}

template <class Locator>
bool ReadList(Locator& list, const Json& json, Reader& reader) {
  // Serves a list locator that is read by itself. `ReadReference` turns away plain strings before
  // it gets here, so a string never means a list there.
  if (json.IsString()) {
    ReadHolder(list, json, reader);
    return true;
  }
  if (!HasText(json, "list")) return false;
  reader.At("list", [&] { ReadHolder(list, *json.Find("list"), reader); });
  // Only the element locator has `select`. It is set before the fields are read, so an explicit
  // "select" still wins: `{"list": "#id", "index": 2}` selects by index, while adding `"select":
  // "Last"` takes the last element.
  if constexpr (std::is_same_v<Locator, HelperGetListVariable>) {
    if (json.Find("index")) list.select = ListVariables::Position::Index;
  }
  reader.ReadFields(list, json, {"list"});
  return true;
}

}  // namespace

void HelperGlobalVariable::Describe(TypeBuilder<HelperGlobalVariable>& type) {
  type.Field("allowTypesMask", &HelperGlobalVariable::allowTypesMask)
      .Field("name", &HelperGlobalVariable::name)
      .ShortForm(&ReadGlobal);
}

// The slow path of `Find`, taken when the remembered result can't be confirmed by versions alone.
// The generation is compared before `found_` is followed, because after a reset that pointer may
// lead into variables that are gone. A failed look-up stores nothing, so an unknown name is
// searched for again on each call and is found once the store has it.
Variable* HelperGlobalVariable::FindAgain() const {
  // The versions differ once after each look-up, and after either name was given again: while the texts are one, what
  // was found still counts.
  if (generation_ == GlobalVariablesManager::Generation() && name.SameAs(found_->name)) return found_;
  // With an empty name the store is not even asked for, and the result is null.
  const auto store = name.Text().empty() ? Handle<GlobalVariablesManager>() : GlobalVariablesManager::Instance();
  Variable* variable = store ? store->Get(name) : nullptr;
  if (variable) {
    // These three belong together: a matching generation is what allows `Remembered` to follow
    // `found_` and `RaiseChange` to follow `onChange_`. Updating one without the others would pair
    // a variable with the event of another name.
    found_ = variable;
    onChange_ = &VariablesManager::Events().Global(name);
    generation_ = GlobalVariablesManager::Generation();
  }
  return variable;
}

AnyValue HelperGlobalVariable::Get() const {
  const Variable* variable = Find();
  return variable ? variable->Get() : AnyValue();
}

void HelperGlobalVariable::Set(const AnyValue& value) const {
  Variable* variable = Find();
  // Listeners are told only when `Update` returns true. A variable from `Find` also means that
  // `onChange_` has been set, so raising needs no null check of its own.
  if (variable && variable->Update(value)) RaiseChange();
}

DataType HelperGlobalVariable::GetDataType() const { return VariablesManager::GetGlobalType(name); }

void HelperLocalVariable::Describe(TypeBuilder<HelperLocalVariable>& type) {
  type.Field("allowTypesMask", &HelperLocalVariable::allowTypesMask)
      .Field("name", &HelperLocalVariable::name)
      .Field("targetType", &HelperLocalVariable::targetType)
      .Field("targetObject", &HelperLocalVariable::targetObject)
      .ShortForm(&ReadLocal);
}

// Kinds other than `Player` and `Invoker`, `GameObjectPath` among them, resolve to `targetObject`.
Handle<GameObject> HelperLocalVariable::GetGameObject(Handle<GameObject> invoker) const {
  if (targetType == Target::Player) return HookPlayer::GetGameObject();
  return targetType == Target::Invoker ? invoker : targetObject;
}

AnyValue HelperLocalVariable::Get(Handle<GameObject> invoker) const {
  // The last argument widens the search to the holder's active descendants. `Set` and
  // `GetDataType` pass the same, so that all three agree on which variable is meant.
  return VariablesManager::GetLocal(GetGameObject(invoker), name, true);
}

void HelperLocalVariable::Set(const AnyValue& value, Handle<GameObject> invoker) const {
  VariablesManager::SetLocal(GetGameObject(invoker), name, value, true);
}

DataType HelperLocalVariable::GetDataType(Handle<GameObject> invoker) const {
  return VariablesManager::GetLocalType(GetGameObject(invoker), name, true);
}

void HelperListVariable::Describe(TypeBuilder<HelperListVariable>& type) {
  type.Field("targetType", &HelperListVariable::targetType)
      .Field("targetObject", &HelperListVariable::targetObject)
      .ShortForm(&ReadList<HelperListVariable>);
}

Handle<ListVariables> HelperListVariable::GetListVariables(Handle<GameObject> invoker) const {
  Handle<GameObject> holder;
  switch (targetType) {
    case Target::Player: holder = HookPlayer::GetGameObject(); break;
    case Target::Camera: holder = HookCamera::GetGameObject(); break;
    case Target::Invoker: holder = invoker; break;
    case Target::GameObject: holder = targetObject; break;
  }
  // A missing holder and a holder without a list store both give null. The callers turn that into
  // `DataType::Null`, an empty value or a write that does nothing.
  return holder ? holder->GetComponent<ListVariables>() : nullptr;
}

DataType HelperListVariable::GetDataType(Handle<GameObject> invoker) const {
  const Handle<ListVariables> list = GetListVariables(invoker);
  return list ? list->type : DataType::Null;
}

std::string HelperListVariable::ToString() const {
  if (targetType != Target::GameObject) return std::string(EnumName(targetType));
  return targetObject ? targetObject->name : "(null)";
}

void HelperGetListVariable::Describe(TypeBuilder<HelperGetListVariable>& type) {
  type.Base<HelperListVariable>()
      .Field("select", &HelperGetListVariable::select)
      .Field("index", &HelperGetListVariable::index)
      .ShortForm(&ReadList<HelperGetListVariable>);
}

Handle<GameObject> HelperGetListVariable::GetGameObject(Handle<GameObject> invoker) const {
  const Handle<ListVariables> list = GetListVariables(invoker);
  // Gives an object only if it really carries a list store, so a non-empty result can be used as
  // the source of list events.
  return list ? &list->gameObject() : nullptr;
}

AnyValue HelperGetListVariable::Get(Handle<GameObject> invoker) const {
  const Handle<ListVariables> list = GetListVariables(invoker);
  const Variable* element = list ? list->Get(select, index) : nullptr;
  return element ? element->Get() : AnyValue();
}

void HelperGetListVariable::Set(const AnyValue& value, Handle<GameObject> invoker) const {
  if (const Handle<ListVariables> list = GetListVariables(invoker)) list->Push(value, select, index);
}

std::string HelperGetListVariable::ToString() const { return fmt::format("list[{0}]", EnumName(select)); }

void VariableLocators::Describe(TypeBuilder<VariableLocators>& type) {
  type.Field("global", &VariableLocators::global)
      .Field("local", &VariableLocators::local)
      .Field("list", &VariableLocators::list);
}

// The forms are tried in turn, and a reader whose key is missing leaves its locator as it was. For
// `{"local": "mood"}`, `ReadGlobal` finds no "global" and returns false; `ReadLocal` then sets the
// name to "mood" and the target to `Invoker`, and the result is `LocalVariable`.
std::optional<VarType> VariableLocators::ReadReference(const Json& json, Reader& reader) {
  // With the field that picks the scope it is a long form, in which a locator may still be written short.
  if (!json.IsObject() || json.Find("optionIndex") || json.Find("variableType") || json.Find("target")) {
    return std::nullopt;
  }
  if (ReadGlobal(global, json, reader)) return VarType::GlobalVariable;
  if (ReadLocal(local, json, reader)) return VarType::LocalVariable;
  if (ReadList(list, json, reader)) return VarType::ListVariable;
  return std::nullopt;
}

// Whatever is neither global nor local counts as a list, here and in the three methods below. A
// new scope would therefore end up at `list` unless each of them is extended.
AnyValue VariableLocators::GetIn(VarType scope, Handle<GameObject> invoker) const {
  if (scope == VarType::GlobalVariable) return global.Get();
  return scope == VarType::LocalVariable ? local.Get(invoker) : list.Get(invoker);
}

void VariableLocators::SetIn(VarType scope, const AnyValue& value, Handle<GameObject> invoker) const {
  if (scope == VarType::GlobalVariable) return global.Set(value);
  scope == VarType::LocalVariable ? local.Set(value, invoker) : list.Set(value, invoker);
}

DataType VariableLocators::GetDataTypeIn(VarType scope, Handle<GameObject> invoker) const {
  if (scope == VarType::GlobalVariable) return global.GetDataType();
  return scope == VarType::LocalVariable ? local.GetDataType(invoker) : list.GetDataType(invoker);
}

std::string VariableLocators::ToStringIn(VarType scope) const {
  if (scope == VarType::GlobalVariable) return global.ToString();
  return scope == VarType::LocalVariable ? local.ToString() : list.ToString();
}

}  // namespace quorvel
