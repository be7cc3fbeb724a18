#include "core/variables/variable_table.h"

namespace quorvel {
namespace {

/// Loaded numbers, vectors and the like always count as new, so that their readers refresh.
bool HoldSameReference(const Variable& a, const Variable& b) {
  if (a.type != b.type) return false;
  // None and "" stay apart, so that a load gives back whichever was saved.
  if (a.type == DataType::String) return a.varStr.value == b.varStr.value && a.varStr.value.value_or("").empty();
  return (a.type == DataType::Texture2D || a.type == DataType::Sprite) && a.Get() == b.Get();
}

}  // namespace

Json VariableTable::ToTexts() const {
  Json texts = Json::Object();
  for (const Variable& variable : variables_) texts.Add(variable.name, variable.Get().ToString());
  return texts;
}

Variable* VariableTable::Find(std::string_view name) {
  for (Variable& variable : variables_) {
    if (variable.name == name) return &variable;
  }
  return nullptr;
}

VariablesContainer VariableTable::Save() const {
  VariablesContainer record;
  for (const Variable& variable : variables_) {
    // A record holds each as it is, tags too.
    if (variable.IsSaved()) record.variables.emplace_back(variable).tags = variable.tags;
  }
  return record;
}

void VariableTable::Load(const VariablesContainer& record, FunctionRef<void(std::string_view)> onChange) {
  for (const Variable& saved : record.variables) {
    Variable* current = Find(saved.name);
    if (!current || !current->IsSaved() || HoldSameReference(*current, saved)) continue;
    *current = saved;
    onChange(saved.name);
  }
}

}  // namespace quorvel
