/*
 * Describes skill definitions for content and turns a definition into the record that one
 * character owns. The description is split along the base classes: `SkillRelyOn` covers the plain
 * values, and `Skill` adds prerequisites, conditions and action lists. `CopySkill` copies both
 * parts and reduces the prerequisites to their ids.
 */
#include "skills/skill.h"

#include "core/actions/actions_list.h"
#include "core/conditions/condition.h"

namespace quorvel {

// A plain value added to `SkillTraits` needs a line here to be read from content; `CopySkill`
// picks it up without a change.
void SkillRelyOn::Describe(TypeBuilder<SkillRelyOn>& type) {
  type.Field("uuid", &SkillTraits::uuid);
  type.Field("skillName", &SkillTraits::skillName);
  type.Field("skillDescription", &SkillTraits::skillDescription);
  type.Field("icon", &SkillTraits::icon);
  type.Field("skillType", &SkillTraits::skillType);
  type.Field("skillExecutionType", &SkillTraits::skillExecutionType);
  type.Field("castTime", &SkillTraits::castTime);
  type.Field("executionTime", &SkillTraits::executionTime);
  type.Field("cooldownTime", &SkillTraits::cooldownTime);
  type.Field("skillState", &SkillTraits::skillState);
  type.Field("useSkillPoints", &SkillTraits::useSkillPoints);
  type.Field("skillPointsNeeded", &SkillTraits::skillPointsNeeded);
  type.Field("requiresLevel", &SkillTraits::requiresLevel);
  type.Field("level", &SkillTraits::level);
  type.Field("assignableToSkillBar", &SkillTraits::assignableToSkillBar);
}
QUORVEL_REGISTER(SkillRelyOn);

void Skill::Describe(TypeBuilder<Skill>& type) {
  type.Field("reliesOnSkills", &Skill::reliesOnSkills);
  type.Field("conditionsRequirements", &SkillLists::conditionsRequirements);
  type.Field("conditionsExecutionRequirements", &SkillLists::conditionsExecutionRequirements);
  type.Field("actionsOnActivate", &SkillLists::actionsOnActivate);
  type.Field("actionsOnCast", &SkillLists::actionsOnCast);
  type.Field("actionsOnExecute", &SkillLists::actionsOnExecute);
  type.Field("actionsOnFinish", &SkillLists::actionsOnFinish);
  type.Field("actionsOnReset", &SkillLists::actionsOnReset);
}
QUORVEL_REGISTER(Skill);
QUORVEL_REGISTER(SkillAsset);

// The caller owns the result. Progress fields such as `isExecuting` and `cooldownTimeLeft` are not
// part of the definition and start at their defaults.
Owned<SkillAsset> Skill::CopySkill() const {
  Owned<SkillAsset> copy = CreateAsset<SkillAsset>();
  copy->name = skillName.content;
  // Assigning through the base copies the values, so a later change to the record's times or icon
  // leaves the shared definition alone.
  static_cast<SkillTraits&>(*copy) = *this;
  static_cast<SkillLists&>(*copy) = *this;
  // An empty first entry means no prerequisites, whatever follows it. Empty entries further on are
  // only skipped: 3, empty, 7 gives 3 and 7, but empty, 7 gives none.
  if (reliesOnSkills.empty() || !reliesOnSkills.front().skill) return copy;
  for (const SkillHolderSerialized& prerequisite : reliesOnSkills) {
    if (prerequisite.skill) copy->reliesOnSkills.push_back(prerequisite.Uuid());
  }
  return copy;
}

}  // namespace quorvel
