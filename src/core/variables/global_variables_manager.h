#pragma once

#include "core/save/saveable_service.h"
#include "core/variables/variable_table.h"

namespace quorvel {

/// The store of the global variables, which the variables database defines. Use it through `VariablesManager`.
class GlobalVariablesManager final : public SaveableService<GlobalVariablesManager, VariablesContainer> {
public:
  ~GlobalVariablesManager() override { ++generation_; }

  /// Null for an unknown name.
  Variable* Get(std::string_view name);

  /// Pointers from `Get` are good for as long as this stays the same. Never 0.
  static std::uint64_t Generation() { return generation_; }

  void OnCreate() override { RequireInit(); }
  std::string GetUniqueName() override { return "variables:global"; }
  VariablesContainer GetSaveData() override { return table_.Save(); }
  void ResetData() override { RequireInit(true); }
  void OnLoad(const VariablesContainer& record) override;

private:
  void RequireInit(bool force = false);

  static inline std::uint64_t generation_ = 1;
  VariableTable table_;
  bool initialized_ = false;
};

}  // namespace quorvel
