/*
 * Lets content act on a character's skills: assign, execute, cancel, unlock, reset or alter them,
 * and open or close the tree. `InstantExecute` finds the `Skills` of the target and hands it to
 * `Perform`. Kinds that concern one skill go a step further through `OneSkillAction`, which looks
 * up the character's own record and passes it to `PerformOn`. Changes are therefore made to that
 * record and not to the shared `Skill`.
 */
#include "core/actions/action.h"
#include "skills/skills_target.h"
#include "skills/ui/skill_tree_ui_manager.h"

namespace quorvel {
namespace {

/// Acts on a character's skills at once. Each kind describes `target` under a name of its own.
class SkillsAction : public IAction {
public:
  TargetGameObject target{GameObjectTarget::Player};

  // The result tells whether the target had skills, not whether anything changed: a character
  // without the chosen skill still gives true.
  bool InstantExecute(const ActionContext& context) final {
    const Handle<Skills> skills = RequireSkills(target, context.target);
    if (skills) Perform(*skills);
    return static_cast<bool>(skills);
  }

protected:
  virtual void Perform(Skills& skills) = 0;
};

/// Acts on one of them, if the character has it.
class OneSkillAction : public SkillsAction {
public:
  SkillHolder skill;

  // The kinds below leave `skill` out of their own descriptions because it is described here,
  // while each has to list `target` itself.
  static void Describe(TypeBuilder<OneSkillAction>& type) { type.Field("skill", &OneSkillAction::skill); }

protected:
  virtual void PerformOn(Skills& skills, SkillAsset& record) = 0;

  void Perform(Skills& skills) final {
    // A skill that the character lacks is passed over in silence. `PerformOn` can therefore take a
    // reference and need not test it.
    if (const Handle<SkillAsset> record = skills.GetSkill(skill.Uuid())) PerformOn(skills, *record);
  }
};
QUORVEL_REGISTER(OneSkillAction);

// Puts the character's record, not the definition, into a slot of the skill bar.
class ActionAssignSkill final : public OneSkillAction {
public:
  int skillBarIndex = 0;

  static void Describe(TypeBuilder<ActionAssignSkill>& type) {
    type.Field("target", &SkillsAction::target).Field("skillBarIndex", &ActionAssignSkill::skillBarIndex);
  }

  void PerformOn(Skills& skills, SkillAsset& record) override { skills.AssignToSlot(skillBarIndex, record); }
};
QUORVEL_REGISTER(ActionAssignSkill);

// Needs only the slot's index and not the skill in it, which is why it builds on `SkillsAction`.
class ActionUnassignSkill final : public SkillsAction {
public:
  int skillBarIndex = 0;

  static void Describe(TypeBuilder<ActionUnassignSkill>& type) {
    type.Field("target", &SkillsAction::target).Field("skillBarIndex", &ActionUnassignSkill::skillBarIndex);
  }

  // An empty record stands for no skill.
  void Perform(Skills& skills) override { skills.AssignToSlot(skillBarIndex, {}); }
};
QUORVEL_REGISTER(ActionUnassignSkill);

class ActionExecuteSkill final : public OneSkillAction {
public:
  // Content knows the target as `skillExecuter` here. These names are keys in content, so renaming
  // one breaks what was written with it.
  static void Describe(TypeBuilder<ActionExecuteSkill>& type) { type.Field("skillExecuter", &SkillsAction::target); }

  void PerformOn(Skills& skills, SkillAsset& record) override { skills.ExecuteSkill(record); }
};
QUORVEL_REGISTER(ActionExecuteSkill);

class ActionCancelSkill final : public OneSkillAction {
public:
  bool cancelAction = true;  ///< Starts its cooldown and its reset list.

  static void Describe(TypeBuilder<ActionCancelSkill>& type) {
    type.Field("skillCanceller", &SkillsAction::target).Field("cancelAction", &ActionCancelSkill::cancelAction);
  }

  void PerformOn(Skills& skills, SkillAsset& record) override {
    // The cancel comes before the phase properties are reset, here and in the action for all
    // skills.
    skills.CancelExecutingSkill(record, cancelAction, false);
    skills.ResetPhaseProperties();
  }
};
QUORVEL_REGISTER(ActionCancelSkill);

// Has the same flag as the action above, but passes it on for whatever is executing, so it needs
// no skill.
class ActionCancelAllSkills final : public SkillsAction {
public:
  bool cancelAction = true;

  static void Describe(TypeBuilder<ActionCancelAllSkills>& type) {
    type.Field("skillCanceller", &SkillsAction::target).Field("cancelAction", &ActionCancelAllSkills::cancelAction);
  }

  void Perform(Skills& skills) override {
    skills.CancelExecutingSkills(cancelAction, false);
    skills.ResetPhaseProperties();
  }
};
QUORVEL_REGISTER(ActionCancelAllSkills);

/// Unlocking checks the requirements and pays the price.
class ActionSetSkillState final : public SkillsAction {
public:
  SkillHolder skill;
  SkillState skillState = SkillState::Unlocked;

  static void Describe(TypeBuilder<ActionSetSkillState>& type) {
    // `skill` is listed here because this class does not derive from `OneSkillAction`.
    type.Field("targetCharacter", &SkillsAction::target).Field("skill", &ActionSetSkillState::skill);
    type.Field("skillState", &ActionSetSkillState::skillState);
  }

  // Hands over the id without looking up a record first. An empty `skill` arrives as -1.
  void Perform(Skills& skills) override { skills.UpdateSkillState(skill.Uuid(), skillState); }
};
QUORVEL_REGISTER(ActionSetSkillState);

/// Like the next, it does nothing until the character's window has been opened once.
class ActionResetSkill final : public OneSkillAction {
public:
  static void Describe(TypeBuilder<ActionResetSkill>& type) { type.Field("target", &SkillsAction::target); }

  void PerformOn(Skills& skills, SkillAsset& record) override {
    // The reset belongs to the window's manager, so without one the record stays as it is.
    if (skills.skillTreeUIManager) skills.skillTreeUIManager->ResetSkill(record);
  }
};
QUORVEL_REGISTER(ActionResetSkill);

class ActionResetSkills final : public SkillsAction {
public:
  static void Describe(TypeBuilder<ActionResetSkills>& type) { type.Field("target", &SkillsAction::target); }

  void Perform(Skills& skills) override {
    if (skills.skillTreeUIManager) skills.skillTreeUIManager->ResetAllSkills();
  }
};
QUORVEL_REGISTER(ActionResetSkills);

// Moves the skill to another type for this character alone. Nothing here refreshes an open window,
// unlike the change of icon below.
class ActionChangeSkillType final : public OneSkillAction {
public:
  int newType = 0;

  static void Describe(TypeBuilder<ActionChangeSkillType>& type) {
    type.Field("target", &SkillsAction::target).Field("newType", &ActionChangeSkillType::newType);
  }

  void PerformOn(Skills&, SkillAsset& record) override { record.skillType = newType; }
};
QUORVEL_REGISTER(ActionChangeSkillType);

// Overwrites all three times together. A field left out of content is 0 and not "unchanged":
// giving only a `castTime` of 2 sets the execution and cooldown times to 0.
class ActionChangeSkillExecutionSettings final : public OneSkillAction {
public:
  float castTime = 0;
  float executionTime = 0;
  float cooldownTime = 0;

  static void Describe(TypeBuilder<ActionChangeSkillExecutionSettings>& type) {
    using Action = ActionChangeSkillExecutionSettings;
    type.Field("target", &Action::target).Field("castTime", &Action::castTime);
    type.Field("executionTime", &Action::executionTime).Field("cooldownTime", &Action::cooldownTime);
  }

  void PerformOn(Skills&, SkillAsset& record) override {
    record.castTime = castTime;
    record.executionTime = executionTime;
    record.cooldownTime = cooldownTime;
  }
};
QUORVEL_REGISTER(ActionChangeSkillExecutionSettings);

class ActionChangeSkillIcon final : public OneSkillAction {
public:
  Handle<Sprite> newIcon;

  static void Describe(TypeBuilder<ActionChangeSkillIcon>& type) {
    type.Field("target", &SkillsAction::target).Field("newIcon", &ActionChangeSkillIcon::newIcon);
  }

  void PerformOn(Skills& skills, SkillAsset& record) override {
    // The record takes the icon first, since the refresh below has to find the new one, and it
    // keeps it even when there is no window to update.
    record.icon = newIcon;
    if (!skills.skillTreeUIManager) return;
    skills.skillTreeUIManager->Refresh();
    // The bar is updated apart from the tree, and only for characters that use one.
    if (skills.useSkillBar) skills.skillTreeUIManager->UpdateSkillBar(record);
  }
};
QUORVEL_REGISTER(ActionChangeSkillIcon);

class ActionSkillTreeMenu final : public SkillsAction {
public:
  enum class MENU_TYPE { SkillTree };
  enum class ACTION_TYPE { Open, Close };

  MENU_TYPE menuType = MENU_TYPE::SkillTree;
  ACTION_TYPE actionType = ACTION_TYPE::Open;

  static void Describe(TypeBuilder<ActionSkillTreeMenu>& type) {
    type.Field("character", &SkillsAction::target).Field("menuType", &ActionSkillTreeMenu::menuType);
    type.Field("actionType", &ActionSkillTreeMenu::actionType);
  }

  // Opening and closing are static calls that take the character's skills, so unlike the resets
  // they do not wait for `skillTreeUIManager` to be set.
  void Perform(Skills& skills) override {
    if (menuType != MENU_TYPE::SkillTree) return;
    if (actionType == ACTION_TYPE::Open) SkillTreeUIManager::OpenSkillTree(skills);
    if (actionType == ACTION_TYPE::Close) SkillTreeUIManager::CloseSkillTree(skills);
  }
};
QUORVEL_REGISTER(ActionSkillTreeMenu);

// Logs the skill's name and its lock state, and changes nothing. It does not tell whether the
// skill is executing or cooling down.
class ActionSkillDebug final : public OneSkillAction {
public:
  static void Describe(TypeBuilder<ActionSkillDebug>& type) { type.Field("targetCharacter", &SkillsAction::target); }

  void PerformOn(Skills&, SkillAsset& record) override {
    LogInfo("{0} is {1}", record.skillName.content, EnumName(record.skillState));
  }
};
QUORVEL_REGISTER(ActionSkillDebug);

}  // namespace
}  // namespace quorvel
