#pragma once

#include "core/variables/properties.h"
#include "skills/skill.h"
#include "stats/database_stats.h"

namespace quorvel {

/// A family of skills: a row of the automatic tree. It is in use when it has an id.
struct SkillType {
  static constexpr size_t MAX = 32;

  std::string id;
  LocString name;

  static void Describe(TypeBuilder<SkillType>& type);
};

struct SkillsList {
  std::vector<Handle<Skill>> skills;
  std::array<SkillType, SkillType::MAX> skillTypes;  ///< Those in use come first.

  static void Describe(TypeBuilder<SkillsList>& type);
};

struct SkillSettings {
  enum class SkillTreeSelection { Automatic, Manual };
  enum class StatSelection { GlobalVariable, Stat };

  SkillTreeSelection skillTreeSelection = SkillTreeSelection::Automatic;
  Handle<GameObject> skillTreeUIPrefabAutomatic;
  Handle<GameObject> skillTreeUIPrefabManual;
  bool pauseTimeOnUI = false;
  StatSelection levelSelection = StatSelection::GlobalVariable;
  VariableProperty levelVariable;
  Handle<StatAsset> levelStat;
  StatSelection skillPointsSelection = StatSelection::GlobalVariable;
  VariableProperty skillPointsVariable;
  Handle<StatAsset> skillPointsStat;

  static void Describe(TypeBuilder<SkillSettings>& type);
};

class DatabaseSkills final : public IDatabase {
public:
  SkillsList skillList;
  SkillSettings skillsSettings;

  static void Describe(TypeBuilder<DatabaseSkills>& type);
  static Handle<DatabaseSkills> Load() { return LoadDatabase<DatabaseSkills>(); }

  /// Refuses an id that is used twice.
  void OnLoaded(const LoadInfo&) override;
};

}  // namespace quorvel
