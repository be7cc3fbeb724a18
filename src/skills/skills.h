#pragma once

#include "core/save/saveable.h"
#include "engine/scene/scene_event.h"
#include "skills/skill.h"

namespace quorvel {

class SkillBarElements;
class SkillBarSkillTreeElement;
class SkillTreeUIManager;

struct SkillsRecord {
  struct SerialSkill {
    int skillUniqueID = 0;
    bool skillUnlocked = false;
    bool addedToSkillBar = false;
    int addedToSkillBarIndex = -1;

    static void Describe(TypeBuilder<SerialSkill>& type);
  };

  std::vector<SerialSkill> skills;

  static void Describe(TypeBuilder<SkillsRecord>& type);
};

/// A character's own copy of every skill of the database: it unlocks them, runs them, cools them down and resets them.
class Skills final : public Saveable<SkillsRecord> {
public:
  struct EventArgs {
    enum class Operation { Unlock, Lock };

    int uuid;
    Operation operation;
  };
  /// With true at a phase's start and false at its end.
  using EventSkillActivation = SceneEvent<Handle<SkillAsset>, bool>;

  bool useSkillBar = true;
  Handle<SkillBarElements> skillBarElements;  ///< Left empty, it is the first bar to start that serves this character.
  bool saveSkills = true;

  EventSkillActivation eventOnActivateStart, eventOnActivateEnd, eventOnCastStart, eventOnCastEnd;
  EventSkillActivation eventOnExecuteStart, eventOnExecuteEnd, eventOnFinishingStart, eventOnFinishingEnd;
  SceneEvent<> eventSkillsReset;
  Event<const EventArgs&> onChangeSkill;

  Handle<SkillTreeUIManager> skillTreeUIManager;  ///< Empty until a window has opened for this character.
  bool skillTreeWindowOpen = false;
  bool skillBarConfigurationModeOn = false;  ///< A skill is waiting for its slot.

  static void Describe(TypeBuilder<Skills>& type);

  /// In the database's order.
  std::span<const Owned<SkillAsset>> GetSkills();
  Handle<SkillAsset> GetSkill(int uuid);
  /// Whether there is such a skill and it is in that state.
  bool GetSkillLockedState(int uuid, SkillState state);

  float GetLevel() const;
  float GetSkillPoints() const;

  /// Checks the requirements and pays the price. True when the skill is unlocked afterwards.
  bool UnlockSkill(SkillAsset& skill, bool informCallbacks = true);
  /// Neither cancels nor refunds it.
  void LockSkill(SkillAsset& skill, bool informCallbacks = true);
  void UpdateSkillState(int uuid, SkillState state);

  /// Refunds and locks it, unless characters start with it. Leaves the bars to the window.
  void ResetSkill(SkillAsset& skill);
  void ResetAllSkills();

  /// Starts its phases; ignored while it is locked, running or cooling down, or while another skill is running.
  void ExecuteSkill(SkillAsset& skill);
  /// Whether a skill that is not permanent is in one of its phases.
  bool IsBusy() const { return phase_ != Phase::None; }

  /// With `cancelAction` the cooldown and the reset list start. Only `usedWithReset` ends a permanent skill.
  /// Follow it with `ResetPhaseProperties`.
  void CancelExecutingSkill(SkillAsset& skill, bool cancelAction, bool usedWithReset);
  void CancelExecutingSkills(bool cancelAction, bool usedWithReset);
  void ResetPhaseProperties() { phase_ = Phase::None; }

  void StartCooldown(SkillAsset& skill);
  void StopCooldown(SkillAsset& skill);

  /// Gives the skill, or none, to the in-game slots that have the tree slot's key.
  void SyncSkillBarSkills(const SkillBarSkillTreeElement& treeSlot, Handle<SkillAsset> skill);
  /// Binds the window's slot, or with no skill unbinds it. A closed window is made if none is linked.
  void AssignToSlot(int index, Handle<SkillAsset> skill);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  bool IsSaved() const override { return saveSkills; }
  std::string GetUniqueName() override { return "skill:" + GetID(); }
  SkillsRecord GetSaveData() override;
  /// A profile without skills leaves them as they are.
  void ResetData() override {}
  void OnLoad(const SkillsRecord& record) override;

private:
  enum class Phase { None, Activating, Casting, Executing, Finishing };

  bool CheckSkillLevel(const SkillAsset& skill) const;
  bool CheckSkillReliesOnSkills(const SkillAsset& skill);
  /// Pays the price when it passes.
  bool CheckSkillSkillPoints(const SkillAsset& skill);

  bool TryBegin(SkillAsset& skill);
  void ExecuteSkillPermanent(SkillAsset& skill);
  void StartPermanentSkills();
  Routine RunPhases(Handle<SkillAsset> skill);
  Handle<Actions> CopyList(Handle<IActionsList> list);
  void RunPhaseList(SkillAsset& skill, Handle<IActionsList> list);
  void RunResetList(SkillAsset& skill);

  std::vector<Owned<SkillAsset>> skills_;
  Phase phase_ = Phase::None;
};

}  // namespace quorvel
