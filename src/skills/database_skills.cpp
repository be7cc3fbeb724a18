/*
 * Describes the skill database for content and checks it once loaded. The list, the types and the
 * settings each describe their own fields, and `DatabaseSkills` nests them. `OnLoaded` then makes
 * sure that a uuid leads to one skill.
 */
#include "skills/database_skills.h"

#include <set>

namespace quorvel {

void SkillType::Describe(TypeBuilder<SkillType>& type) {
  type.Field("id", &SkillType::id).Field("name", &SkillType::name);
}

void SkillsList::Describe(TypeBuilder<SkillsList>& type) {
  type.Field("skills", &SkillsList::skills).Field("skillTypes", &SkillsList::skillTypes);
}

// Level and skill points each have a selection, a variable and a stat. All three are described,
// whichever source is selected.
void SkillSettings::Describe(TypeBuilder<SkillSettings>& type) {
  type.Field("skillTreeSelection", &SkillSettings::skillTreeSelection);
  type.Field("skillTreeUIPrefabAutomatic", &SkillSettings::skillTreeUIPrefabAutomatic);
  type.Field("skillTreeUIPrefabManual", &SkillSettings::skillTreeUIPrefabManual);
  type.Field("pauseTimeOnUI", &SkillSettings::pauseTimeOnUI);
  type.Field("levelSelection", &SkillSettings::levelSelection);
  type.Field("levelVariable", &SkillSettings::levelVariable);
  type.Field("levelStat", &SkillSettings::levelStat);
  type.Field("skillPointsSelection", &SkillSettings::skillPointsSelection);
  type.Field("skillPointsVariable", &SkillSettings::skillPointsVariable);
  type.Field("skillPointsStat", &SkillSettings::skillPointsStat);
}

void DatabaseSkills::Describe(TypeBuilder<DatabaseSkills>& type) {
  type.Field("skillList", &DatabaseSkills::skillList).Field("skillsSettings", &DatabaseSkills::skillsSettings);
}
QUORVEL_REGISTER(DatabaseSkills);

void DatabaseSkills::OnLoaded(const LoadInfo&) {
  std::set<int> ids;
  for (const Handle<Skill> skill : skillList.skills) {
    // Empty entries are skipped. `insert` reports false for a value already in the set, so uuids
    // 4, 7, 4 throw at the third. Two skills left at the default of -1 clash in the same way.
    if (skill && !ids.insert(skill->uuid).second) throw Error("the uuid {} is used twice", skill->uuid);
  }
}

}  // namespace quorvel
