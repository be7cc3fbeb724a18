#pragma once

#include "core/localization/loc_string.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/asset.h"
#include "engine/scene/event.h"

namespace quorvel {

class Actions;
class IActionsList;
class IConditionsList;
class SkillAsset;

enum class SkillExecutionType { InstantExecute, CastExecute, PermanentExecute };
enum class SkillState { Locked, Unlocked };

/// The plain values of a skill.
struct SkillTraits {
  int uuid = -1;  ///< Unique in the database; saved games know the skill by it.
  LocString skillName;
  LocString skillDescription;
  Handle<Sprite> icon;
  int skillType = 0;  ///< Into the database's types.
  SkillExecutionType skillExecutionType = SkillExecutionType::InstantExecute;
  float castTime = 1;  ///< Seconds of game time, like the next two.
  float executionTime = 1;
  float cooldownTime = 1;
  SkillState skillState = SkillState::Locked;
  bool useSkillPoints = true;
  float skillPointsNeeded = 1;
  bool requiresLevel = false;
  float level = 0;
  bool assignableToSkillBar = false;
};

/// What a skill asks and does. Any list may be missing; each use of an action list runs a copy.
struct SkillLists {
  Handle<IConditionsList> conditionsRequirements;           ///< To unlock it.
  Handle<IConditionsList> conditionsExecutionRequirements;  ///< Each time it is used.
  Handle<IActionsList> actionsOnActivate, actionsOnCast, actionsOnExecute, actionsOnFinish;
  Handle<IActionsList> actionsOnReset;  ///< Also after a cancel.
};

/// As much of a skill as it takes to name it as a prerequisite. Every `Skill` is one, so content can refer to that.
class SkillRelyOn : public Asset, public SkillTraits {
public:
  static void Describe(TypeBuilder<SkillRelyOn>& type);
};

/// A field that names a skill. Its short form is the reference.
template <class Named>
struct SkillReference {
  Handle<Named> skill;

  static void Describe(TypeBuilder<SkillReference>& type) {
    type.Field("skill", &SkillReference::skill).ShortForm([](SkillReference& self, const Json& json, Reader& reader) {
      if (!json.IsObject()) reader.Read(self.skill, json);
      return !json.IsObject();
    });
  }

  static std::string RecordName() { return Coding<Handle<Named>>::Name() + " reference"; }

  int Uuid() const { return skill ? skill->uuid : -1; }
  std::string ToString() const { return skill ? skill->skillName.content : "(none)"; }
};

class Skill;
using SkillHolder = SkillReference<Skill>;
using SkillHolderSerialized = SkillReference<SkillRelyOn>;

/// A skill's definition, which never changes at run time.
class Skill final : public SkillRelyOn, public SkillLists {
public:
  std::vector<SkillHolderSerialized> reliesOnSkills{1};  ///< It has none when the first is empty.

  static void Describe(TypeBuilder<Skill>& type);

  Owned<SkillAsset> CopySkill() const;
};

/// One character's copy of a skill, and how it stands.
class SkillAsset final : public Asset, public SkillTraits, public SkillLists {
public:
  std::vector<int> reliesOnSkills;  ///< Their ids.
  bool isExecuting = false;
  bool isInCooldown = false;
  float cooldownTimeLeft = 0;
  bool addedToSkillBar = false;
  int addedToSkillBarIndex = -1;
  bool actionsOnResetExecuted = false;  ///< Since the last execution began.
  Event<> onChange;                     ///< It was locked or unlocked.

  bool IsUnlocked() const { return skillState == SkillState::Unlocked; }
  bool IsPermanent() const { return skillExecutionType == SkillExecutionType::PermanentExecute; }

private:
  friend class Skills;

  int run_ = 0;                              // Counts starts and cancels: a run goes on only while it is the latest.
  std::vector<Handle<Actions>> phaseLists_;  // The copies that a cancel stops.
};

}  // namespace quorvel
