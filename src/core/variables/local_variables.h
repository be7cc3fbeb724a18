#pragma once

#include "core/save/saveable.h"
#include "core/variables/variable_table.h"

namespace quorvel {

/// The definition of a local variable, or of an element that a list starts with.
class MBVariable final : public Component {
public:
  Variable variable;

  static void Describe(TypeBuilder<MBVariable>& type);
};

/// The named variables of a scene object. Write them through `VariablesManager`, which tells the listeners.
class LocalVariables : public Saveable<VariablesContainer> {
public:
  std::vector<Handle<MBVariable>> references;

  static void Describe(TypeBuilder<LocalVariables>& type);

  /// Null for an unknown name. Good until the store is reset.
  Variable* Get(std::string_view name);

  /// Builds the variables from their definitions, unless that was done before.
  void Initialize(bool force = false);

  void Start() override;
  std::string GetUniqueName() override { return "variables:local:" + GetID(); }
  VariablesContainer GetSaveData() override { return table_.Save(); }
  void ResetData() override { Initialize(true); }
  void OnLoad(const VariablesContainer& record) override;

protected:
  virtual void Build();

private:
  VariableTable table_;
  bool initialized_ = false;
};

/// Finds variables among all the local stores of an object and, with `inChildren`, of its active descendants.
struct LocalVariablesUtilities {
  /// The first of that name.
  static Variable* GetSingle(Handle<GameObject> object, std::string_view name, bool inChildren);

  /// "a/b" is the variable b of the object that a holds; where a holds no object, it is a itself.
  static Variable* Get(Handle<GameObject> object, std::string_view path, bool inChildren);
};

}  // namespace quorvel
