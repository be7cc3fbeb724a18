#pragma once

#include "core/variables/global_variables_manager.h"
#include "core/variables/variables_manager.h"

// Locators name one variable, or one list, and find it anew for each invoker.

namespace quorvel {

struct BaseHelperVariable {
  static constexpr int DEFAULT_MASK = -1;

  int allowTypesMask = DEFAULT_MASK;  ///< The kinds that an author may pick. The game does not read it.
};

/// In content: `"keys"`, or `{"global": "keys"}`.
struct HelperGlobalVariable : BaseHelperVariable {
  VariableName name;

  static void Describe(TypeBuilder<HelperGlobalVariable>& type);

  AnyValue Get() const;
  void Set(const AnyValue& value) const;
  DataType GetDataType() const;
  std::string ToString() const { return name; }

  /// Null for an unknown name. It is looked up once, and then remembered until the store is reset.
  Variable* Find() const {
    Variable* remembered = Remembered();
    return remembered ? remembered : FindAgain();
  }
  /// What `Find` gave last, while its name and this one are known to be one; otherwise null, and `Find` sees.
  Variable* Remembered() const {
    const bool known = generation_ == GlobalVariablesManager::Generation() && found_->name.Version() == name.Version();
    return known ? found_ : nullptr;
  }
  /// For whoever has written to what `Find` gave.
  void RaiseChange() const { onChange_->Raise(name); }

private:
  Variable* FindAgain() const;

  mutable Variable* found_ = nullptr;
  mutable const VarEvent* onChange_ = nullptr;
  mutable std::uint64_t generation_ = 0;
};

/// In content: `{"local": "mood", "on": "Player"}`, where "on" is "Player", "Invoker" (when left out) or "#id".
/// The variable is looked for on that object and on its active descendants.
struct HelperLocalVariable : BaseHelperVariable {
  enum class Target { Player, Invoker, GameObject, GameObjectPath };

  std::string name;  ///< May be a path.
  Target targetType = Target::GameObject;
  Handle<GameObject> targetObject;

  static void Describe(TypeBuilder<HelperLocalVariable>& type);

  Handle<GameObject> GetGameObject(Handle<GameObject> invoker) const;
  AnyValue Get(Handle<GameObject> invoker) const;
  void Set(const AnyValue& value, Handle<GameObject> invoker) const;
  DataType GetDataType(Handle<GameObject> invoker) const;
  std::string ToString() const { return name; }
};

/// A whole list. In content: "Player", "Camera", "Invoker" or "#id", alone or as `{"list": ...}`.
struct HelperListVariable {
  enum class Target { Player, Camera, Invoker, GameObject };

  Target targetType = Target::GameObject;
  Handle<GameObject> targetObject;

  static void Describe(TypeBuilder<HelperListVariable>& type);

  Handle<ListVariables> GetListVariables(Handle<GameObject> invoker) const;
  DataType GetDataType(Handle<GameObject> invoker) const;
  std::string ToString() const;
};

/// An element of a list. In content: `{"list": "#id", "select": "Last"}`; an "index" alone selects by index.
struct HelperGetListVariable : HelperListVariable {
  ListVariables::Position select = ListVariables::Position::First;
  int index = 0;

  static void Describe(TypeBuilder<HelperGetListVariable>& type);

  /// The object of the list store.
  Handle<GameObject> GetGameObject(Handle<GameObject> invoker) const;
  /// Moves the list's iterator.
  AnyValue Get(Handle<GameObject> invoker) const;
  /// Inserts a new element; it never overwrites one.
  void Set(const AnyValue& value, Handle<GameObject> invoker) const;
  std::string ToString() const;
};

/// The base of whatever may point at a variable of any scope. The derived type says which locator counts.
struct VariableLocators {
  HelperGlobalVariable global;
  HelperLocalVariable local;
  HelperGetListVariable list;

  static void Describe(TypeBuilder<VariableLocators>& type);

  /// Reads the short form of a variable reference and gives its scope; nothing when `json` is not one.
  std::optional<VarType> ReadReference(const Json& json, Reader& reader);

  AnyValue GetIn(VarType scope, Handle<GameObject> invoker) const;
  void SetIn(VarType scope, const AnyValue& value, Handle<GameObject> invoker) const;
  DataType GetDataTypeIn(VarType scope, Handle<GameObject> invoker) const;
  std::string ToStringIn(VarType scope) const;
};

/// Reads a text that is either a member of the enumeration, which it returns, or a reference to an object, for which
/// it returns `fixed`.
template <class Target, class T>
Target ReadKindOrReference(const Json& json, Reader& reader, Target fixed, Handle<T>& reference) {
  Target kind = fixed;
  if (json.IsString() && json.AsString().find_first_of("#/") != std::string::npos) {
    reader.Read(reference, json);
  } else {
    reader.Read(kind, json);
  }
  return kind;
}

}  // namespace quorvel
