/*
 * Gives access to variables by name through two lookups, one for global and one for local
 * variables, that return a pointer or null. Reads pass the pointer to `ValueOf` or `TypeOf`, which
 * turn null into no value or the type Null. Writes go through `Variable::Update` and raise an
 * event if it accepts.
 */
#include "core/variables/variables_manager.h"

#include "core/variables/global_variables_manager.h"
#include "engine/scene/scene.h"

namespace quorvel {
namespace {

// Kept apart from the stores, so that `Reset` leaves the listeners in place.
PerRun<VariablesEvents> events;

// Without a store the result is null, just as for an unknown name.
Variable* FindGlobal(std::string_view name) {
  const auto store = GlobalVariablesManager::Instance();
  return store ? store->Get(name) : nullptr;
}

AnyValue ValueOf(const Variable* variable) { return variable ? variable->Get() : AnyValue(); }
DataType TypeOf(const Variable* variable) { return variable ? variable->type : DataType::Null; }

}  // namespace

VariablesEvents& VariablesManager::Events() { return *events; }

AnyValue VariablesManager::GetGlobal(std::string_view name) { return ValueOf(FindGlobal(name)); }

void VariablesManager::SetGlobal(std::string_view name, const AnyValue& value) {
  Variable* variable = FindGlobal(name);
  // The event follows the write, so listeners that read the variable find the new value.
  if (variable && variable->Update(value)) events->OnChangeGlobal(name);
}

DataType VariablesManager::GetGlobalType(std::string_view name) { return TypeOf(FindGlobal(name)); }

bool VariablesManager::ExistsGlobal(std::string_view name) { return FindGlobal(name) != nullptr; }

AnyValue VariablesManager::GetLocal(Handle<GameObject> object, std::string_view name, bool inChildren) {
  return ValueOf(LocalVariablesUtilities::Get(object, name, inChildren));
}

void VariablesManager::SetLocal(Handle<GameObject> object, std::string_view name, const AnyValue& value,
                                bool inChildren) {
  Variable* variable = LocalVariablesUtilities::Get(object, name, inChildren);
  if (variable && variable->Update(value)) events->OnChangeLocal(*object, name);
}

DataType VariablesManager::GetLocalType(Handle<GameObject> object, std::string_view name, bool inChildren) {
  return TypeOf(LocalVariablesUtilities::Get(object, name, inChildren));
}

void VariablesManager::ListClear(Handle<ListVariables> list) {
  if (!list) return;
  // Going down keeps the remaining indices valid: three elements go as 2, 1, 0.
  for (int index = list->Count() - 1; index >= 0; --index) list->Remove(index);
}

void VariablesManager::Reset() {
  if (const auto store = GlobalVariablesManager::Instance()) store->ResetData();
  // Stores on inactive objects are included, or they would keep their old values.
  for (const Handle<LocalVariables> store : FindComponents<LocalVariables>(Inactive::Include)) store->ResetData();
}

}  // namespace quorvel
