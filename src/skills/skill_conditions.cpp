/*
 * Lets content ask about a character's skills and the skill tree. `OneSkillCondition` finds the
 * character's record and leaves the question itself to `Holds`, so the kinds built on it compare
 * one field each. The other two stand alone, because one asks about the window and the other about
 * a node in it. The checks change no skill.
 */
#include "core/conditions/condition.h"
#include "skills/skills_target.h"
#include "skills/ui/skill_tree_ui_manager.h"
#include "skills/ui/skill_ui.h"

namespace quorvel {
namespace {

/// False when the character does not have the skill.
class OneSkillCondition : public ICondition {
public:
  TargetGameObject targetCharacter{GameObjectTarget::Player};
  SkillHolder skill;

  static void Describe(TypeBuilder<OneSkillCondition>& type) {
    type.Field("targetCharacter", &OneSkillCondition::targetCharacter).Field("skill", &OneSkillCondition::skill);
  }

  // Something missing gives false before `Holds` is asked. A condition and its opposite can thus
  // both fail: without the skill, "executing" and "not executing" are both false.
  bool Check(Handle<GameObject> invoker) final {
    const Handle<Skills> skills = RequireSkills(targetCharacter, invoker);
    // An empty `skill` is looked up as -1.
    const Handle<SkillAsset> record = skills ? skills->GetSkill(skill.Uuid()) : nullptr;
    return record && Holds(*record);
  }

protected:
  // Is given a record that exists, and sees it as const, so a check cannot alter the skill.
  virtual bool Holds(const SkillAsset& record) const = 0;
};
QUORVEL_REGISTER(OneSkillCondition);

class ConditionIsSkillExecuting final : public OneSkillCondition {
public:
  // The state to compare with, not a switch. Left at false, the condition holds while the skill is
  // idle.
  bool isExecuting = false;

  static void Describe(TypeBuilder<ConditionIsSkillExecuting>& type) {
    type.Field("isExecuting", &ConditionIsSkillExecuting::isExecuting);
  }

  bool Holds(const SkillAsset& record) const override { return record.isExecuting == isExecuting; }
};
QUORVEL_REGISTER(ConditionIsSkillExecuting);

class ConditionIsSkillInCooldown final : public OneSkillCondition {
public:
  // Works like `isExecuting` above: false asks for a skill that is not cooling down.
  bool inCooldown = false;

  static void Describe(TypeBuilder<ConditionIsSkillInCooldown>& type) {
    type.Field("inCooldown", &ConditionIsSkillInCooldown::inCooldown);
  }

  bool Holds(const SkillAsset& record) const override { return record.isInCooldown == inCooldown; }
};
QUORVEL_REGISTER(ConditionIsSkillInCooldown);

// Compares the lock state of the character's record, which may differ from the state that the
// definition starts with.
class ConditionSkillState final : public OneSkillCondition {
public:
  SkillState skillState = SkillState::Unlocked;

  static void Describe(TypeBuilder<ConditionSkillState>& type) {
    type.Field("skillState", &ConditionSkillState::skillState);
  }

  bool Holds(const SkillAsset& record) const override { return record.skillState == skillState; }
};
QUORVEL_REGISTER(ConditionSkillState);

// Asks about the window of one character, so it needs a target but no skill.
class ConditionSkillTreeUIState final : public ICondition {
public:
  enum class State { Opened, Closed };

  TargetGameObject targetCharacter{GameObjectTarget::Player};
  State state = State::Opened;

  static void Describe(TypeBuilder<ConditionSkillTreeUIState>& type) {
    type.Field("targetCharacter", &ConditionSkillTreeUIState::targetCharacter);
    type.Field("state", &ConditionSkillTreeUIState::state);
  }

  bool Check(Handle<GameObject> invoker) override {
    const Handle<Skills> skills = RequireSkills(targetCharacter, invoker);
    // The open flag is turned into a `State` and then compared, which serves both choices with one
    // test. A target without skills gives false even for `Closed`.
    return skills && state == (SkillTreeUIManager::IsSkillTreeOpen(*skills) ? State::Opened : State::Closed);
  }
};
QUORVEL_REGISTER(ConditionSkillTreeUIState);

/// Asks a node of the tree for the type of its skill.
class ConditionSkillTreeElementSkillType final : public ICondition {
public:
  TargetGameObject target{GameObjectTarget::Player};
  int skillType = 0;

  static void Describe(TypeBuilder<ConditionSkillTreeElementSkillType>& type) {
    type.Field("target", &ConditionSkillTreeElementSkillType::target);
    type.Field("skillType", &ConditionSkillTreeElementSkillType::skillType);
  }

  bool Check(Handle<GameObject> invoker) override {
    // The target must be the object that carries the `SkillUI`, not the character, although the
    // default is the player.
    const Handle<SkillUI> node = target.GetComponent<SkillUI>(invoker);
    if (!node) LogError("Target Game Object does not have a SkillUI component");
    // Only a missing component is logged. A node without a skill is simply false, and the order of
    // the tests keeps either from being dereferenced.
    return node && node->GetSkill() && node->GetSkill()->skillType == skillType;
  }
};
QUORVEL_REGISTER(ConditionSkillTreeElementSkillType);

}  // namespace
}  // namespace quorvel
