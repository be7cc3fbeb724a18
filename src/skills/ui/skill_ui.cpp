/*
 * Shows one skill as a node with icons, tooltip and connectors, and offers a context menu to
 * unlock it or to put it on the bar. Setup fills the node and stores the skill and the window,
 * which the click handlers rely on later. It runs again at each refresh of the window, so it has
 * to give the same result when repeated. The context menu is made on the first right click and
 * then reused, and its buttons act through the window, which also tracks which menu is visible.
 */
#include "skills/ui/skill_ui.h"

#include "engine/base/format.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "skills/ui/skill_tree_ui_manager.h"
#include "skills/ui/widgets.h"

namespace quorvel {
namespace {

// The theme's red and green.
constexpr Color kUnmet{0.898f, 0.337f, 0.306f, 1};
constexpr Color kMet{0.373f, 0.812f, 0.502f, 1};

// Having exactly the needed amount is enough: needing 5 with 3 gives kUnmet, with 5 it gives kMet.
// A requirement that does not apply reads "none" in kMet, whatever the numbers are.
void ShowRequirement(Handle<Text> label, bool applies, float needed, float had) {
  SetText(label, applies ? ToText(needed) : "none", applies && needed > had ? kUnmet : kMet);
}

class SkillContextMenuUI final : public Component {
public:
  Handle<GameObject> buttonUnlock, buttonAddToSkillBar, buttonRemoveFromSkillBar;

  static void Describe(TypeBuilder<SkillContextMenuUI>& type) {
    type.Field("buttonUnlock", &SkillContextMenuUI::buttonUnlock);
    type.Field("buttonAddToSkillBar", &SkillContextMenuUI::buttonAddToSkillBar);
    type.Field("buttonRemoveFromSkillBar", &SkillContextMenuUI::buttonRemoveFromSkillBar);
  }

  // The conditions exclude each other, so at most one button is shown. An unlocked skill that is
  // neither on the bar nor assignable to it gets none.
  void SetButtonVisibility(const SkillAsset& skill) const {
    SetShown(buttonUnlock, !skill.IsUnlocked());
    SetShown(buttonAddToSkillBar, skill.IsUnlocked() && !skill.addedToSkillBar && skill.assignableToSkillBar);
    SetShown(buttonRemoveFromSkillBar, skill.IsUnlocked() && skill.addedToSkillBar);
  }
};
QUORVEL_REGISTER(SkillContextMenuUI);

}  // namespace

void SkillUI::Describe(TypeBuilder<SkillUI>& type) {
  type.Field("skillTreeUIManager", &SkillUI::skillTreeUIManager);
  type.Field("skillConnectorEnabled", &SkillUI::skillConnectorEnabled);
  type.Field("skillConnectorDisabled", &SkillUI::skillConnectorDisabled);
  type.Field("imageUnlocked", &SkillUI::imageUnlocked);
  type.Field("imageLocked", &SkillUI::imageLocked);
  type.Field("skillIconEnabled", &SkillUI::skillIconEnabled);
  type.Field("skillIconDisabled", &SkillUI::skillIconDisabled);
  type.Field("tooltipIcon", &SkillUI::tooltipIcon);
  type.Field("tooltipName", &SkillUI::tooltipName);
  type.Field("tooltipDescription", &SkillUI::tooltipDescription);
  type.Field("tooltipLevelRequiredValue", &SkillUI::tooltipLevelRequiredValue);
  type.Field("tooltipSkillPointsRequiredValue", &SkillUI::tooltipSkillPointsRequiredValue);
  type.Field("tooltipSkillStateValue", &SkillUI::tooltipSkillStateValue);
  type.Field("tooltipSkillStateValueColorUnlocked", &SkillUI::tooltipSkillStateValueColorUnlocked);
  type.Field("tooltipSkillStateValueColorLocked", &SkillUI::tooltipSkillStateValueColorLocked);
  type.Field("skillTransform", &SkillUI::skillTransform);
  type.Field("prefabContextMenu", &SkillUI::prefabContextMenu);
  type.Field("eventOnHoverEnter", &SkillUI::eventOnHoverEnter);
  type.Field("eventOnHoverExit", &SkillUI::eventOnHoverExit);
  type.Operation("OnClick", &SkillUI::OnClick);
  type.Operation("OnClickRight", &SkillUI::OnClickRight);
}
QUORVEL_REGISTER(SkillUI);

// Hovering is only passed on as scene events; what appears on them is up to the template.
void SkillUI::Awake() { ListenToHover(*this, &SkillUI::OnPointerEnter, &SkillUI::OnPointerExit); }

void SkillUI::OnDisable() {
  if (isHovered_) OnPointerExit();  // Or its tooltip would still be there when the window opens again.
}

void SkillUI::OnPointerEnter() {
  // Remembered so that OnDisable can raise the missing exit event, and raises none when the
  // pointer was elsewhere.
  isHovered_ = true;
  eventOnHoverEnter.Raise();
}

void SkillUI::OnPointerExit() {
  isHovered_ = false;
  eventOnHoverExit.Raise();
}

void SkillUI::Setup(Skills& character, SkillAsset& skill) {
  // The menu's buttons read this when they are pressed, so they act on the skill of the latest
  // Setup.
  skill_ = skill;
  // A window assigned in the template wins. Otherwise this relies on SkillTreeUIManager::Open
  // having set the character's window before it refreshes.
  if (!skillTreeUIManager) skillTreeUIManager = character.skillTreeUIManager;

  for (const Handle<Image> image : {skillIconEnabled, skillIconDisabled, tooltipIcon}) SetIcon(image, skill.icon);
  SetText(tooltipName, skill.skillName.GetText());
  SetText(tooltipDescription, skill.skillDescription.GetText());
  ShowRequirement(tooltipLevelRequiredValue, skill.requiresLevel, skill.level, character.GetLevel());
  ShowRequirement(tooltipSkillPointsRequiredValue, skill.useSkillPoints, skill.skillPointsNeeded,
                  character.GetSkillPoints());

  const bool unlocked = skill.IsUnlocked();
  SetText(tooltipSkillStateValue, unlocked ? "Unlocked" : "Locked",
          unlocked ? tooltipSkillStateValueColorUnlocked : tooltipSkillStateValueColorLocked);
  // Each element has a counterpart for the opposite state, and both are set so that a reset is
  // shown as well as an unlock. SetShown acts only on a change, so a refresh leaves an icon that
  // is already visible alone.
  SetShown(skillIconEnabled, unlocked);
  SetShown(imageUnlocked, unlocked);
  SetShown(skillConnectorEnabled, unlocked);
  SetShown(skillIconDisabled, !unlocked);
  SetShown(imageLocked, !unlocked);
  SetShown(skillConnectorDisabled, !unlocked);
}

void SkillUI::OnClick() {
  TryStep(*this, [&] { skillTreeUIManager->HideSkillContextMenu(); });
}

void SkillUI::OnClickRight() {
  // Without a skill there is nothing to act on, which is the case until Setup has run.
  if (!skill_ || !prefabContextMenu) return;
  if (!skillContextMenu_) CreateContextMenu();
  // Worked out on every click, since the skill may have been unlocked or bound since the menu was
  // made.
  skillContextMenu_->GetComponent<SkillContextMenuUI>()->SetButtonVisibility(*skill_);
  skillTreeUIManager->ShowSkillContextMenu(*skillContextMenu_);
}

// May run only once per menu, because each call adds listeners to the buttons; the check in
// OnClickRight sees to that.
void SkillUI::CreateContextMenu() {
  // Without a skillTransform the menu is placed below the node itself.
  skillContextMenu_ = Instantiate(*prefabContextMenu, skillTransform ? skillTransform->transform() : transform());
  const SkillContextMenuUI& menu = *skillContextMenu_->GetComponent<SkillContextMenuUI>();
  const auto onPress = [this](Handle<GameObject> button, auto act) {
    if (!button) return;
    // The inner function copies act, as onPress has long returned when the button is pressed. The
    // window and the skill are read through this at that moment.
    button->GetComponent<Button>()->onClick.Listen(*this, [this, act] {
      act(*skillTreeUIManager, *skill_);
      skillTreeUIManager->HideSkillContextMenu();
    });
  };
  // A refused unlock changes nothing, so only a successful one refreshes. The refresh covers the
  // whole window, as the points left changed for the other nodes' tooltips too.
  onPress(menu.buttonUnlock, [](SkillTreeUIManager& window, SkillAsset& skill) {
    if (window.Opener().UnlockSkill(skill)) window.Refresh();
  });
  // Only starts the wait for a slot's key. The menu closes right after, while the slots go on
  // waiting.
  onPress(menu.buttonAddToSkillBar, std::mem_fn(&SkillTreeUIManager::EnterSkillBarConfigurationMode));
  onPress(menu.buttonRemoveFromSkillBar, std::mem_fn(&SkillTreeUIManager::SkillRemoveFromSkillBar));
}

}  // namespace quorvel
