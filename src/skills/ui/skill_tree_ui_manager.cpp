/*
 * Finds or creates a character's skill window, opens and closes it, and carries changes of skills
 * over to the nodes and the skill bar. The static functions start from a character and find its
 * window by object name; the rest works on the opener that Open stores. Open has to run before
 * anything that calls Opener(), such as Refresh or the resets. The window and the character also
 * share two flags, for an open window and for a skill waiting for a slot, which are cleared on
 * closing and on destruction.
 */
#include "skills/ui/skill_tree_ui_manager.h"

#include "engine/base/format.h"
#include "engine/scene/scene.h"
#include "skills/database_skills.h"
#include "skills/ui/skill_bar.h"
#include "skills/ui/widgets.h"

namespace quorvel {
namespace {

const SkillSettings& Settings() { return DatabaseSkills::Load()->skillsSettings; }
bool IsManual() { return Settings().skillTreeSelection == SkillSettings::SkillTreeSelection::Manual; }

// This name is the only key by which a window is found again. It contains the selected kind, so
// after a change of that setting the other kind's window is looked for.
std::string WindowName(const Skills& character) {
  return (IsManual() ? "SkillTreeUIManual-" : "SkillTreeUIAutomatical-") + character.gameObject().name;
}

Handle<SkillTreeUIManager> FindWindow(const Skills& character) {
  const Handle<GameObject> window = FindObject(WindowName(character));
  return window ? window->GetComponent<SkillTreeUIManager>() : nullptr;
}

// The one place here that creates a window; asking whether it is open, or closing it, goes through
// FindWindow and creates nothing.
SkillTreeUIManager& RequireInstance(const Skills& character) {
  if (const Handle<SkillTreeUIManager> found = FindWindow(character)) return *found;
  const Handle<GameObject> window =
      IsManual() ? ModuleWindow::Create({Settings().skillTreeUIPrefabManual}, "SkillTree/SkillTreeUIManual")
                 : ModuleWindow::Create({Settings().skillTreeUIPrefabAutomatic}, "SkillTree/SkillTreeUIAutomatical");
  // Without this name the next FindWindow would miss the window and a second one would be made.
  window->name = WindowName(character);
  return *window->GetComponent<SkillTreeUIManager>();
}

}  // namespace

QUORVEL_REGISTER(SkillTreeItemsUI);

void SkillTreeUIManager::Describe(TypeBuilder<SkillTreeUIManager>& type) {
  type.Field("skillBarElements", &SkillTreeUIManager::skillBarElements);
  type.Field("skillPointsLeft", &SkillTreeUIManager::skillPointsLeft);
  type.Field("skillsContent", &SkillTreeUIManager::skillsContent);
  type.Operation("Close", &SkillTreeUIManager::Close);
  type.Operation("ResetAllSkills", &SkillTreeUIManager::ResetAllSkills);
  type.Operation("HideSkillContextMenu", &SkillTreeUIManager::HideSkillContextMenu);
}
QUORVEL_REGISTER(SkillTreeUIManager);

bool SkillTreeUIManager::IsSkillTreeOpen(const Skills& character) {
  const Handle<SkillTreeUIManager> window = FindWindow(character);
  return window && window->IsOpen();
}

void SkillTreeUIManager::OpenSkillTree(Skills& character) { RequireInstance(character).Open(character); }

void SkillTreeUIManager::CloseSkillTree(const Skills& character) {
  if (const Handle<SkillTreeUIManager> window = FindWindow(character)) window->Close();
}

void SkillTreeUIManager::Open(Skills& character) {
  // An open window keeps its opener; nothing below runs a second time.
  if (IsOpen()) return;
  skillTreeOpener_ = character;
  // Must be set before Refresh, because nodes without a window of their own take it from the
  // character in Setup.
  character.skillTreeUIManager = this;
  Show(Settings().pauseTimeOnUI);
  character.skillTreeWindowOpen = IsOpen();
  // Comes before Refresh, since the nodes may need the rows that are made here.
  Prepare();
  Refresh();
}

void SkillTreeUIManager::Close() {
  if (!IsOpen()) return;
  if (skillTreeOpener_) skillTreeOpener_->skillTreeWindowOpen = false;
  LeaveSkillBarConfigurationMode();
  HideSkillContextMenu();
  Hide();
}

void SkillTreeUIManager::OnDestroy() {
  ModuleWindow::OnDestroy();
  // The opener is empty if the window was never opened, hence the check.
  if (skillTreeOpener_) skillTreeOpener_->skillTreeWindowOpen = skillTreeOpener_->skillBarConfigurationModeOn = false;
}

void SkillTreeUIManager::Refresh() {
  SetText(skillPointsLeft, ToText(Opener().GetSkillPoints()));
  if (skillsContent) skillsContent->UpdateSkills(Opener());
}

void SkillTreeUIManager::ShowSkillContextMenu(GameObject& menu) {
  // Has to come before the assignment: afterwards it would switch off the new menu and forget it.
  HideSkillContextMenu();
  skillContextMenu_ = menu;
  menu.SetActive(true);
}

// The handle is emptied as it is read, so a second call passes null, which SetShown ignores.
void SkillTreeUIManager::HideSkillContextMenu() { SetShown(std::exchange(skillContextMenu_, nullptr), false); }

// A window without a bar yields an empty list, so the loops over the slots simply do nothing.
std::vector<Handle<SkillBarSkillTreeElement>> SkillTreeUIManager::Slots() const {
  return skillBarElements ? skillBarElements->Slots() : std::vector<Handle<SkillBarSkillTreeElement>>();
}

// Binds nothing yet. It only makes the slots wait, and the key of one of them then places the
// skill.
void SkillTreeUIManager::EnterSkillBarConfigurationMode(SkillAsset& skill) {
  Opener().skillBarConfigurationModeOn = true;
  for (const auto slot : Slots()) slot->EnterSkillBarConfigurationMode(skill);
}

void SkillTreeUIManager::LeaveSkillBarConfigurationMode() {
  if (skillTreeOpener_) skillTreeOpener_->skillBarConfigurationModeOn = false;
  for (const auto slot : Slots()) slot->LeaveSkillBarConfigurationMode();
}

// Goes on after a match, so a skill that sits in several slots is removed from each.
void SkillTreeUIManager::SkillRemoveFromSkillBar(const SkillAsset& skill) {
  for (const auto slot : Slots()) {
    if (slot->GetSkill() == &skill) slot->UnbindSkill();
  }
}

void SkillTreeUIManager::ResetSkillBar() {
  // Ends the waiting first, or a slot could still bind a skill after the bar was emptied.
  LeaveSkillBarConfigurationMode();
  for (const auto slot : Slots()) {
    slot->UnbindSkill();
    // Sent for each slot, whatever UnbindSkill returned, so the character is told about the empty
    // ones too.
    Opener().SyncSkillBarSkills(*slot, {});
  }
}

void SkillTreeUIManager::UpdateSkillBar(SkillAsset& skill) {
  for (const auto slot : Slots()) {
    // The slot is emptied first because BindSkill refuses an occupied one. If unbinding fails, the
    // slot is left as it is.
    if (slot->GetSkill() == &skill && slot->UnbindSkill()) slot->BindSkill(skill);
  }
}

void SkillTreeUIManager::ResetAllSkills() {
  TryStep(*this, [&] {
    Skills& character = Opener();
    // Raised before anything is cancelled or reset, so listeners still find the skills as they
    // were.
    character.eventSkillsReset.Raise();
    character.CancelExecutingSkills(false, true);
    character.ResetAllSkills();
    character.ResetPhaseProperties();
    if (character.useSkillBar) ResetSkillBar();
  });
  HideSkillContextMenu();
  // Comes last, so that the points and nodes show the state after the reset.
  TryStep(*this, [&] { Refresh(); });
}

// Follows the order of ResetAllSkills for a single skill: cancel, reset, clear its slots, refresh.
// Other skills keep their slots, and eventSkillsReset is not raised here.
void SkillTreeUIManager::ResetSkill(SkillAsset& skill) {
  Skills& character = Opener();
  character.CancelExecutingSkill(skill, false, true);
  character.ResetSkill(skill);
  character.ResetPhaseProperties();
  if (character.useSkillBar) SkillRemoveFromSkillBar(skill);
  Refresh();
}

}  // namespace quorvel
