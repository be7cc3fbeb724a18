#include "skills/database_skills.h"

#include <set>

#include "engine/base/utf8.h"

namespace quorvel {

void SkillType::Describe(TypeBuilder<SkillType>& type) {
  type.Field("id", &SkillType::id).Field("name", &SkillType::name);
}

void SkillsList::Describe(TypeBuilder<SkillsList>& type) {
  type.Field("skills", &SkillsList::skills).Field("skillTypes", &SkillsList::skillTypes);
}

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

std::vector<int> DatabaseSkills::GetSkillSuggestions(std::string_view hint) const {
  const std::string wanted = ToLower(hint);
  const auto mentions = [&](const LocString& text) { return ToLower(text.content).find(wanted) != std::string::npos; };
  std::vector<int> indices;
  for (int i = 0; i < std::ssize(skillList.skills); ++i) {
    const Handle<Skill> skill = skillList.skills[i];
    if (skill && (mentions(skill->skillName) || mentions(skill->skillDescription))) indices.push_back(i);
  }
  return indices;
}

std::vector<std::string> DatabaseSkills::GetSkillTypesNames() const {
  std::vector<std::string> names;
  for (const SkillType& type : skillList.skillTypes) names.push_back(type.name.GetText());
  return names;
}

std::vector<std::string> DatabaseSkills::GetSkillTypesIDs() const {
  std::vector<std::string> paths;
  for (const auto& [id, title] : skillList.skillTypes)
    paths.push_back(id.empty() ? title.content : id + "/" + title.content);
  return paths;
}

void DatabaseSkills::OnLoaded(const LoadInfo&) {
  std::set<int> ids;
  for (const Handle<Skill> skill : skillList.skills) {
    if (skill && !ids.insert(skill->uuid).second) throw Error("the uuid {} is used twice", skill->uuid);
  }
}

}  // namespace quorvel
