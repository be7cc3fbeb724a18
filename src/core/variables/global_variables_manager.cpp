#include "core/variables/global_variables_manager.h"

#include "core/variables/database_variables.h"
#include "core/variables/variables_manager.h"
#include "engine/scene/frame.h"

namespace quorvel {
namespace {

const FrameHook initializeOnLoad(FramePhase::FirstSceneLoaded, [] { GlobalVariablesManager::Instance(); });

}  // namespace

Variable* GlobalVariablesManager::Get(std::string_view name) {
  RequireInit();
  return table_.Find(name);
}

void GlobalVariablesManager::OnLoad(const VariablesContainer& record) {
  table_.Load(record, [](std::string_view name) { VariablesManager::Events().OnChangeGlobal(name); });
}

void GlobalVariablesManager::RequireInit(bool force) {
  if (initialized_ && !force) return;
  ++generation_;
  const Handle<GlobalVariables> definitions = DatabaseVariables::Load()->GetGlobalVariables();
  // A global is the whole of a copy of its asset, tags and all.
  if (definitions) table_.Build(definitions->references, true);
  // Last, because registering may load a record into the table.
  if (!std::exchange(initialized_, true)) RegisterForSaving();
}

QUORVEL_REGISTER(GlobalVariablesManager);

}  // namespace quorvel
