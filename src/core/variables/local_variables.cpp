/*
 * Holds the named variables of one object and finds them by name or by a path through several
 * objects. The table is built from the definitions on first use, so a lookup may come before
 * Start.
 */
#include "core/variables/local_variables.h"

#include "core/variables/variables_manager.h"

namespace quorvel {

void MBVariable::Describe(TypeBuilder<MBVariable>& type) {
  type.Field("variable", &MBVariable::variable).ShortForm([](MBVariable& self, const Json& json, Reader& reader) {
    return ReadBareVariable(self.variable, json, reader);
  });
}
QUORVEL_REGISTER(MBVariable);

void LocalVariables::Describe(TypeBuilder<LocalVariables>& type) {
  type.Field("references", &LocalVariables::references);
  type.Reading("variables", [](const LocalVariables& self) { return self.table_.ToTexts(); });
}
QUORVEL_REGISTER(LocalVariables);

Variable* LocalVariables::Get(std::string_view name) {
  Initialize();
  return table_.Find(name);
}

void LocalVariables::Initialize(bool force) {
  // The flag is set before Build runs, so a call back into Initialize from there does not build
  // again. Build is virtual, and a list fills its own elements instead of the table.
  if (!std::exchange(initialized_, true) || force) Build();
}

void LocalVariables::Build() { table_.Build(references); }

void LocalVariables::Start() {
  // Not forced, so values written before Start are kept.
  Initialize();
  RegisterForSaving();
}

void LocalVariables::OnLoad(const VariablesContainer& record) {
  table_.Load(record, [this](std::string_view name) { VariablesManager::Events().OnChangeLocal(gameObject(), name); });
}

Variable* LocalVariablesUtilities::GetSingle(Handle<GameObject> object, std::string_view name, bool inChildren) {
  if (!object || name.empty()) return nullptr;
  Variable* found = nullptr;
  // Keeps the variable it finds in found, since the search itself only receives a yes or no.
  const auto hasIt = [&](void* store) { return (found = static_cast<LocalVariables*>(store)->Get(name)) != nullptr; };
  if (inChildren) {
    object->FindInChildren(kindOf<LocalVariables>, Inactive::Skip, hasIt);
  } else {
    object->Find(kindOf<LocalVariables>, hasIt);
  }
  return found;
}

Variable* LocalVariablesUtilities::Get(Handle<GameObject> object, std::string_view path, bool inChildren) {
  size_t slash = path.find('/');
  // Without a slash, substr takes the whole path. For "door/key", door is looked up on the object
  // first, and key then on the object that door holds.
  Variable* variable = GetSingle(object, path.substr(0, slash), inChildren);
  while (variable && slash != std::string_view::npos) {
    path.remove_prefix(slash + 1);
    slash = path.find('/');
    if (const Handle<GameObject> held = variable->Get().AsObject()) {
      variable = GetSingle(held, path.substr(0, slash), inChildren);
    }
  }
  return variable;
}

}  // namespace quorvel
