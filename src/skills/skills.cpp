/*
 * Keeps a character's own copies of the database's skills and governs their state: unlocking,
 * locking, resetting, binding to slots, saving and loading. `GetSkills` makes the copies on first
 * use, and the database's definitions remain the starting state that `ResetSkill` compares with.
 * Level and points go through `Resource`, which hides whether a stat or a variable holds them.
 * `UnlockSkill` and `LockSkill` change the state first, then raise the skill's `onChange`, then
 * `onChangeSkill`; a reset raises neither.
 */
#include "skills/skills.h"

#include "core/conditions/condition.h"
#include "skills/database_skills.h"
#include "skills/ui/skill_bar.h"
#include "skills/ui/skill_tree_ui_manager.h"
#include "stats/stats.h"

namespace quorvel {
namespace {

constexpr const char* MSG_ERROR_LEVELNOTASSIGNED =
    "No stat or global variable was assigned. Please select either a stat or a global number variable for the level";
constexpr const char* MSG_ERROR_SKILLPOINTSNOTASSIGNED =
    "No stat or global variable was assigned. Please select either a stat or a global number variable for the skill "
    "points";
constexpr const char* MSG_ERROR_STATSCOMPONENTNOTASSIGNED =
    "No stat component assigned to the character. Please add the stats component";

/// The level or the skill points: a stat of the character, or a global variable.
struct Resource {
  GameObject& character;
  bool isStat;
  Handle<StatAsset> stat;
  const VariableProperty& variable;
  const char* notAssigned;

  // Empty when there is nothing to read: no stat chosen, no `Stats` on the character, or a
  // variable without a value or number. Callers can so tell a missing value from a real 0.
  std::optional<float> Read() const {
    if (!isStat) {
      const AnyValue value = variable.Get(character);
      return value.HasValue() ? value.ToNumber() : std::nullopt;
    }
    const Handle<Stats> stats = character.GetComponent<Stats>();
    return stat && stats ? std::optional(stats->GetStat(stat->stat.uniqueName)) : std::nullopt;
  }

  /// Logs what is wrong with the set-up.
  bool Reaches(float needed) const {
    // The messages do not decide the result; the value does. A missing value fails even when 0 is
    // needed, while a value of 3 passes for a needed 3.
    const std::optional<float> value = Read();
    if (isStat ? !stat : !value || variable.variableType != VarType::GlobalVariable) LogError("{}", notAssigned);
    if (isStat && !character.GetComponent<Stats>()) LogError("{}", MSG_ERROR_STATSCOMPONENTNOTASSIGNED);
    return value && *value >= needed;
  }

  /// A stat's base moves by the amount, so what its formula and modifiers give is not counted twice.
  void Add(float amount) const {
    // Reading first makes this do nothing when the resource is missing, and it guarantees that
    // `Stats` and the stat exist for the next line. A variable has no base, so it gets the whole
    // sum: 5 with an amount of -2 becomes 3.
    const std::optional<float> value = Read();
    if (value && isStat) character.GetComponent<Stats>()->AddStatBase(stat->stat.uniqueName, amount);
    if (value && !isStat) variable.Set(*value + amount, character);
  }
};

// Built anew for each question, so it follows the current settings. It refers to the settings'
// variable instead of copying it and is meant for immediate use.
Resource LevelOf(GameObject& character) {
  const SkillSettings& settings = DatabaseSkills::Load()->skillsSettings;
  return {character, settings.levelSelection == SkillSettings::StatSelection::Stat, settings.levelStat,
          settings.levelVariable, MSG_ERROR_LEVELNOTASSIGNED};
}

Resource PointsOf(GameObject& character) {
  const SkillSettings& settings = DatabaseSkills::Load()->skillsSettings;
  return {character, settings.skillPointsSelection == SkillSettings::StatSelection::Stat, settings.skillPointsStat,
          settings.skillPointsVariable, MSG_ERROR_SKILLPOINTSNOTASSIGNED};
}

}  // namespace

void SkillsRecord::SerialSkill::Describe(TypeBuilder<SerialSkill>& type) {
  type.Field("skillUniqueID", &SerialSkill::skillUniqueID);
  type.Field("skillUnlocked", &SerialSkill::skillUnlocked);
  type.Field("addedToSkillBar", &SerialSkill::addedToSkillBar);
  type.Field("addedToSkillBarIndex", &SerialSkill::addedToSkillBarIndex);
}

void SkillsRecord::Describe(TypeBuilder<SkillsRecord>& type) { type.Field("skills", &SkillsRecord::skills); }

void Skills::Describe(TypeBuilder<Skills>& type) {
  type.Field("useSkillBar", &Skills::useSkillBar);
  type.Field("skillBarElements", &Skills::skillBarElements);
  type.Field("saveSkills", &Skills::saveSkills);
  type.Field("eventOnActivateStart", &Skills::eventOnActivateStart);
  type.Field("eventOnActivateEnd", &Skills::eventOnActivateEnd);
  type.Field("eventOnCastStart", &Skills::eventOnCastStart);
  type.Field("eventOnCastEnd", &Skills::eventOnCastEnd);
  type.Field("eventOnExecuteStart", &Skills::eventOnExecuteStart);
  type.Field("eventOnExecuteEnd", &Skills::eventOnExecuteEnd);
  type.Field("eventOnFinishingStart", &Skills::eventOnFinishingStart);
  type.Field("eventOnFinishingEnd", &Skills::eventOnFinishingEnd);
  type.Field("eventSkillsReset", &Skills::eventSkillsReset);
  type.Reading("skillTreeWindowOpen", &Skills::skillTreeWindowOpen);
  type.Reading("skillBarConfigurationModeOn", &Skills::skillBarConfigurationModeOn);
  type.Reading("phase", &Skills::phase_);
  // Takes a non-const `Skills` because `GetSkills` may have to make the copies first.
  type.Reading("unlocked", [](Skills& self) {
    std::vector<int> ids;
    for (const auto& skill : self.GetSkills()) {
      if (skill->IsUnlocked()) ids.push_back(skill->uuid);
    }
    return ids;
  });
}
QUORVEL_REGISTER(Skills);

void Skills::Awake() {
  Saveable::Awake();
  GetSkills();
}

void Skills::Start() {
  if (const Handle<Stats> stats = GetComponent<Stats>()) {
    // That has dropped every modifier, which permanent skills then have to apply anew.
    stats->onReset.Listen(*this, [this] {
      for (const auto& skill : GetSkills()) {
        // Without the cancel, `TryBegin` would refuse the restart because the skill still counts
        // as executing. `cancelAction` is false because a cooldown would block the restart too.
        // `phase_` needs no reset, as permanent skills do not set it.
        if (skill->IsPermanent()) CancelExecutingSkill(*skill, false, true);
      }
      StartPermanentSkills();
    });
  }
  RegisterForSaving();
  StartPermanentSkills();
}

std::span<const Owned<SkillAsset>> Skills::GetSkills() {
  // Other components may ask before `Awake` has run, so the copies are made by whoever comes
  // first. Later calls return the same copies with their state.
  if (!skills_.empty()) return skills_;
  for (const Handle<Skill> definition : DatabaseSkills::Load()->skillList.skills) {
    if (definition) skills_.push_back(definition->CopySkill());
  }
  return skills_;
}

Handle<SkillAsset> Skills::GetSkill(int uuid) {
  for (const auto& skill : GetSkills()) {
    if (skill->uuid == uuid) return skill.Get();
  }
  return {};
}

// An unknown uuid gives false for either state, so "not unlocked" does not imply "locked" here.
bool Skills::GetSkillLockedState(int uuid, SkillState state) {
  const Handle<SkillAsset> skill = GetSkill(uuid);
  return skill && skill->skillState == state;
}

// These two give 0 for a missing resource and log nothing, unlike the checks made through
// `Reaches`.
float Skills::GetLevel() const { return LevelOf(gameObject()).Read().value_or(0); }
float Skills::GetSkillPoints() const { return PointsOf(gameObject()).Read().value_or(0); }

bool Skills::CheckSkillLevel(const SkillAsset& skill) const {
  // A skill without a level requirement never touches the resource, so a project without a level
  // gets no error for it.
  return !skill.requiresLevel || LevelOf(gameObject()).Reaches(skill.level);
}

// An empty list passes. A required uuid that the database lacks fails, so such a skill cannot be
// unlocked.
bool Skills::CheckSkillReliesOnSkills(const SkillAsset& skill) {
  return std::all_of(skill.reliesOnSkills.begin(), skill.reliesOnSkills.end(),
                     [this](int uuid) { return GetSkillLockedState(uuid, SkillState::Unlocked); });
}

// Has a side effect: passing means the points are already gone. Call it only when nothing after it
// can refuse the unlock.
bool Skills::CheckSkillSkillPoints(const SkillAsset& skill) {
  if (!skill.useSkillPoints) return true;
  const Resource points = PointsOf(gameObject());
  if (!points.Reaches(skill.skillPointsNeeded)) return false;
  points.Add(-skill.skillPointsNeeded);
  return true;
}

bool Skills::UnlockSkill(SkillAsset& skill, bool informCallbacks) {
  // Returns before the price is paid, so a repeated call costs nothing. With 5 points and a price
  // of 2, the first call leaves 3 and the second still leaves 3.
  if (skill.IsUnlocked()) return true;
  if (!CheckSkillLevel(skill) || !CheckSkillReliesOnSkills(skill)) return false;
  if (skill.conditionsRequirements && !skill.conditionsRequirements->Check(gameObject())) return false;
  // Last of the checks because it pays; a refusal by level, other skills or conditions must not
  // cost points.
  if (!CheckSkillSkillPoints(skill)) return false;

  // Set before the events so that listeners already read the new state, and before the permanent
  // start, which `TryBegin` refuses for a locked skill.
  skill.skillState = SkillState::Unlocked;
  skill.onChange.Raise();
  if (informCallbacks) onChangeSkill.Raise({skill.uuid, EventArgs::Operation::Unlock});
  if (skill.IsPermanent()) ExecuteSkillPermanent(skill);
  return true;
}

void Skills::LockSkill(SkillAsset& skill, bool informCallbacks) {
  skill.skillState = SkillState::Locked;
  skill.onChange.Raise();
  if (informCallbacks) onChangeSkill.Raise({skill.uuid, EventArgs::Operation::Lock});
}

void Skills::UpdateSkillState(int uuid, SkillState state) {
  const Handle<SkillAsset> skill = GetSkill(uuid);
  if (!skill) return LogError("Could not find skill UUID in the skill list");
  // A plain lock is unconditional, but unlocking goes through all requirements and the price. It
  // may be refused, and this method does not report that.
  if (state != SkillState::Unlocked) return LockSkill(*skill);
  UnlockSkill(*skill);
}

void Skills::ResetSkill(SkillAsset& skill) {
  // A locked skill was refunded already or never paid for, so a second reset gives no points back.
  if (!skill.IsUnlocked()) return;
  StopCooldown(skill);
  for (const Handle<Skill> definition : DatabaseSkills::Load()->skillList.skills) {
    // The copy has lost its starting state, so the definition is looked up to tell it. A skill
    // that starts unlocked gets no refund and stays unlocked.
    if (definition && definition->uuid == skill.uuid && definition->skillState != SkillState::Unlocked) {
      if (skill.useSkillPoints) PointsOf(gameObject()).Add(skill.skillPointsNeeded);
      skill.skillState = SkillState::Locked;
    }
    // Inside the loop: only the database's first skill is refunded before its list runs.
    if (!skill.actionsOnResetExecuted) RunResetList(skill);
  }
}

void Skills::ResetAllSkills() {
  for (const auto& skill : GetSkills()) ResetSkill(*skill);
}

// Slots are matched by key, not by position, so the two bars may be ordered differently, and
// several in-game slots with the same key all get the skill.
void Skills::SyncSkillBarSkills(const SkillBarSkillTreeElement& treeSlot, Handle<SkillAsset> skill) {
  if (!skillBarElements) return;
  for (const Handle<SkillBarElement> slot : skillBarElements->Slots()) {
    if (slot->keyCode == treeSlot.keyCode) slot->SyncSkill(skill);
  }
}

void Skills::AssignToSlot(int index, Handle<SkillAsset> skill) {
  // The slots belong to the window, which links itself on opening; opening and closing it once
  // provides them without leaving it on screen.
  if (!skillTreeUIManager) {
    SkillTreeUIManager::OpenSkillTree(*this);
    SkillTreeUIManager::CloseSkillTree(*this);
  }
  const auto slots = skillTreeUIManager->Slots();
  // `std::ssize` is signed, so -1 is compared as -1. With four slots, 0 to 3 pass while -1 and 4
  // are logged.
  if (index < 0 || index >= std::ssize(slots)) return LogError(*this, "The skill bar has no slot {}", index);
  // A slot that refuses the skill changes nothing, on either bar.
  if (skill ? slots[index]->BindSkill(skill) : slots[index]->UnbindSkill()) SyncSkillBarSkills(*slots[index], skill);
}

// Cooldowns and running phases are not recorded. It reads `skills_` directly, so before the copies
// exist the record is empty.
SkillsRecord Skills::GetSaveData() {
  SkillsRecord record;
  for (const auto& skill : skills_) {
    record.skills.push_back({skill->uuid, skill->IsUnlocked(), skill->addedToSkillBar, skill->addedToSkillBarIndex});
  }
  return record;
}

void Skills::OnLoad(const SkillsRecord& record) {
  if (useSkillBar && skillTreeUIManager) skillTreeUIManager->ResetSkillBar();  // An occupied slot would refuse.
  for (const SkillsRecord::SerialSkill& saved : record.skills) {
    const Handle<SkillAsset> skill = GetSkill(saved.skillUniqueID);
    // Skips a saved skill that the database no longer has. Skills that the record does not mention
    // keep their present state.
    if (!skill) continue;
    // Set directly, since the price was paid before saving. It must come before the slot is
    // assigned, because `BindSkill` refuses a locked skill.
    skill->skillState = saved.skillUnlocked ? SkillState::Unlocked : SkillState::Locked;
    skill->addedToSkillBar = saved.addedToSkillBar;
    skill->addedToSkillBarIndex = saved.addedToSkillBarIndex;
    if (useSkillBar && (saved.addedToSkillBar || saved.addedToSkillBarIndex != -1)) {
      AssignToSlot(saved.addedToSkillBarIndex, saved.addedToSkillBar ? skill : nullptr);
    }
    // A permanent skill that was running but is locked in the record has to end. The reset list is
    // run by hand because `cancelAction` would start a cooldown as well.
    if (skill->IsPermanent() && skill->isExecuting && !skill->IsUnlocked()) {
      CancelExecutingSkill(*skill, false, true);
      RunResetList(*skill);
    }
    // Needs no further test: `TryBegin` turns away a skill that is locked or already running.
    if (skill->IsPermanent()) ExecuteSkillPermanent(*skill);
    onChangeSkill.Raise({skill->uuid, EventArgs::Operation::Unlock});
  }
}

}  // namespace quorvel
