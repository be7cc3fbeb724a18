/*
 * Shows skills in two kinds of slots: those of the in-game bar, whose keys execute a skill, and
 * those of the skill tree window, where skills are bound and unbound. The window's slots lead:
 * `BindSkill` and `UnbindSkill` record the change on the skill, then `AnnounceChange` passes it
 * through `Skills` to the in-game slots with the same key. `Hold` is the common step that stores
 * the skill and updates the picture.
 */
#include "skills/ui/skill_bar.h"

#include "engine/input/input.h"
#include "skills/ui/skill_tree_ui_manager.h"
#include "skills/ui/widgets.h"

namespace quorvel {

void SkillSlot::Describe(TypeBuilder<SkillSlot>& type) {
  type.Field("keyCode", &SkillSlot::keyCode);
  type.Field("skillIcon", &SkillSlot::skillIcon);
  type.Field("skillNotAssigned", &SkillSlot::skillNotAssigned);
  type.Field("showKeyCodeText", &SkillSlot::showKeyCodeText);
  type.Field("keyCodeText", &SkillSlot::keyCodeText);
  type.Reading("skill", &SkillSlot::GetSkill);
}
QUORVEL_REGISTER(SkillSlot);

void SkillSlot::Hold(Handle<SkillAsset> skill) {
  skill_ = skill;
  SetIcon(skillIcon, skill ? skill->icon : nullptr);
  if (skillNotAssigned) skillNotAssigned->SetEnabled(!skill);
}

void SkillBarElement::Describe(TypeBuilder<SkillBarElement>& type) {
  type.Field("target", &SkillBarElement::target);
  type.Field("skillCooldownIcon", &SkillBarElement::skillCooldownIcon);
  type.Field("showSkillExecutingIcon", &SkillBarElement::showSkillExecutingIcon);
  type.Field("skillExecutingIcon", &SkillBarElement::skillExecutingIcon);
}
QUORVEL_REGISTER(SkillBarElement);

void SkillBarElement::SyncSkill(Handle<SkillAsset> skill) {
  // An empty handle clears the slot, while a locked skill is ignored and the slot keeps what it
  // had.
  if (!skill || skill->IsUnlocked()) Hold(skill);
}

void SkillBarElement::Start() {
  // Holds the same skill again to bring the icons in line with it, whether or not one was given
  // before `Start`.
  Hold(GetSkill());
  SetShown(keyCodeText, showKeyCodeText);
}

void SkillBarElement::Update() {
  SkillAsset* skill = GetSkill().Get();
  if (skill && Input::GetKeyDown(keyCode)) {
    const Handle<Skills> executer = Executer();
    // While the window is open the same key may be choosing a slot for binding, so it must not
    // also execute the skill.
    if (executer && executer->useSkillBar && !executer->skillTreeWindowOpen) executer->ExecuteSkill(*skill);
  }
  const bool isCooling = skill && skill->isInCooldown;
  SetShown(skillExecutingIcon, skill && skill->isExecuting && showSkillExecutingIcon);
  SetShown(skillCooldownIcon, isCooling);
  // `StartCooldown` sets `isInCooldown` only for a positive `cooldownTime`, so the total is not
  // zero when a cooldown begins.
  if (isCooling && skillCooldownIcon)
    skillCooldownIcon->fillAmount = Progress(skill->cooldownTimeLeft, skill->cooldownTime);
}

std::vector<Handle<SkillBarElement>> SkillBarElements::Slots() const {
  return gameObject().GetComponentsInChildren<SkillBarElement>(Inactive::Include);
}

void SkillBarElements::Start() {
  for (const Handle<SkillBarElement> slot : Slots()) {
    const Handle<Skills> skills = slot->Executer();
    // The first bar wins. After the first slot has claimed the character, its other slots are
    // skipped here, so the sync below runs once per character.
    if (!skills || skills->skillBarElements) continue;
    skills->skillBarElements = this;
    if (!skills->skillTreeUIManager) continue;
    // Catches up on skills bound before this bar started; `SyncSkillBarSkills` had no bar to pass
    // them to.
    for (const auto bound : skills->skillTreeUIManager->Slots()) skills->SyncSkillBarSkills(*bound, bound->GetSkill());
  }
}
QUORVEL_REGISTER(SkillBarElements);

void SkillBarSkillTreeElement::Describe(TypeBuilder<SkillBarSkillTreeElement>& type) {
  using Slot = SkillBarSkillTreeElement;
  type.Field("acceptSkillTypes", &Slot::acceptSkillTypes);
  type.Field("iconSkillBarConfigurationModeOn", &Slot::iconSkillBarConfigurationModeOn);
  type.Field("iconSkillBarConfigurationModeOff", &Slot::iconSkillBarConfigurationModeOff);
  type.Field("eventOnHoverEnter", &Slot::eventOnHoverEnter);
  type.Field("eventOnHoverExit", &Slot::eventOnHoverExit);
}
QUORVEL_REGISTER(SkillBarSkillTreeElement);

// Requires the slot to sit below a `SkillTreeUIManager`; the result is dereferenced unchecked.
SkillTreeUIManager& SkillBarSkillTreeElement::Window() const { return *GetComponentInParent<SkillTreeUIManager>(); }

void SkillBarSkillTreeElement::Awake() {
  ListenToHover(*this, &SkillBarSkillTreeElement::OnPointerEnter, &SkillBarSkillTreeElement::OnPointerExit);
  Hold(GetSkill());
}

void SkillBarSkillTreeElement::Update() {
  if (skillInConfigurationMode_ && Input::GetKeyDown(keyCode)) BindSkill(skillInConfigurationMode_);
}

bool SkillBarSkillTreeElement::BindSkill(Handle<SkillAsset> skill) {
  // An occupied slot refuses instead of replacing, so the old skill has to be unbound first.
  if (!skill || GetSkill() || !skill->assignableToSkillBar || !skill->IsUnlocked()) return false;
  const auto slots = Window().Slots();
  skill->addedToSkillBar = true;
  // The index is the slot's position in the window, the third slot giving 2. It is saved and later
  // given to `AssignToSlot`, so reordering the slots changes where saved skills land.
  skill->addedToSkillBarIndex = static_cast<int>(std::find(slots.begin(), slots.end(), this) - slots.begin());
  Hold(skill);
  AnnounceChange();
  return true;
}

bool SkillBarSkillTreeElement::UnbindSkill() {
  const Handle<SkillAsset> skill = GetSkill();
  // Already empty counts as success, which lets `AssignToSlot` still clear the in-game slot.
  if (!skill) return true;
  skill->addedToSkillBar = false;
  skill->addedToSkillBarIndex = -1;
  Hold({});
  // The pointer may still be over the slot, so the hover that began with the skill is ended here.
  OnPointerExit();
  AnnounceChange();
  return true;
}

// Call it after `Hold`, since it passes on whatever the slot holds at that moment, including
// nothing.
void SkillBarSkillTreeElement::AnnounceChange() {
  Window().LeaveSkillBarConfigurationMode();
  Window().Opener().SyncSkillBarSkills(*this, GetSkill());
}

void SkillBarSkillTreeElement::EnterSkillBarConfigurationMode(SkillAsset& skill) {
  // -1 accepts every type; otherwise the types must be equal, so a slot set to 2 refuses a skill
  // of type 1. A slot that does not take the skill gets an empty wait, which also ends an earlier
  // one.
  const bool takesIt = !GetSkill() && (acceptSkillTypes == -1 || acceptSkillTypes == skill.skillType);
  Await(takesIt ? &skill : nullptr);
}

// With a skill the slot waits for its key, which `Update` turns into a bind; with none it stops
// waiting, hides the key and shows the normal picture.
void SkillBarSkillTreeElement::Await(Handle<SkillAsset> skill) {
  skillInConfigurationMode_ = skill;
  SetShown(keyCodeText, skill && showKeyCodeText);
  if (const auto image = GetComponent<Image>()) {
    image->sprite = skill ? iconSkillBarConfigurationModeOn : iconSkillBarConfigurationModeOff;
  }
}

void SkillBarSkillTreeElement::OnPointerEnter() {
  // Hover events are held back while the slot waits for a skill, and an empty slot has nothing to
  // show.
  if (GetSkill() && !skillInConfigurationMode_) eventOnHoverEnter.Raise();
}

void SkillBarSkillTreeElement::OnPointerExit() {
  if (!skillInConfigurationMode_) eventOnHoverExit.Raise();
}

std::vector<Handle<SkillBarSkillTreeElement>> SkillBarSkillTreeElements::Slots() const {
  return gameObject().GetComponentsInChildren<SkillBarSkillTreeElement>(Inactive::Include);
}
QUORVEL_REGISTER(SkillBarSkillTreeElements);

}  // namespace quorvel
