/*
 * Runs skills: an ordinary one as a coroutine through its phases, a permanent one as a single
 * execution that lasts until it is cancelled. Both begin in `TryBegin`, which marks the copy as
 * executing and gives the run a new number. `phase_` belongs to the character and keeps a second
 * ordinary skill out, while `isExecuting` and `isInCooldown` belong to the skill. Cancelling
 * changes the run number, by which a waiting coroutine notices that it is over.
 */
#include "core/actions/list_copies.h"
#include "core/conditions/condition.h"
#include "skills/skills.h"

namespace quorvel {

bool Skills::TryBegin(SkillAsset& skill) {
  if (!skill.IsUnlocked() || skill.isExecuting || skill.isInCooldown) return false;
  const Handle<IConditionsList> conditions = skill.conditionsExecutionRequirements;
  // Refusals come before any field is changed, so a failed attempt leaves no trace on the skill.
  if (conditions && !conditions->Check(gameObject())) return false;
  skill.isExecuting = true;
  skill.actionsOnResetExecuted = false;
  ++skill.run_;
  return true;
}

void Skills::ExecuteSkill(SkillAsset& skill) {
  // Phases stop with an inactive object, so a run begun there would be marked as executing with
  // nothing to finish it.
  if (IsBusy() || !gameObject().ActiveInHierarchy()) return;
  if (skill.IsPermanent()) return ExecuteSkillPermanent(skill);
  if (TryBegin(skill)) StartRoutine(RunPhases(skill));
}

void Skills::ExecuteSkillPermanent(SkillAsset& skill) {
  if (!TryBegin(skill)) return;
  eventOnExecuteStart.Raise(skill, true);
  // A listener may have cancelled the skill during the event; its list must then not start.
  if (skill.isExecuting) RunPhaseList(skill, skill.actionsOnExecute);
}

void Skills::StartPermanentSkills() {
  for (const auto& skill : GetSkills()) {
    if (skill->IsPermanent()) ExecuteSkillPermanent(*skill);
  }
}

Routine Skills::RunPhases(Handle<SkillAsset> skill) {
  // Any event or list may cancel the skill, so each step tells whether the run goes on.
  const int run = skill->run_;
  const auto begin = [&](const EventSkillActivation& event, Phase phase, Handle<IActionsList> list) {
    event.Raise(skill, true);
    if (skill->run_ != run) return false;
    phase_ = phase;
    RunPhaseList(*skill, list);
    return skill->run_ == run;
  };
  const auto end = [&](const EventSkillActivation& event) {
    // Checked before `phase_` is cleared, or an outdated run could clear the phase of a newer one.
    if (skill->run_ != run) return false;
    phase_ = Phase::None;
    event.Raise(skill, false);
    return skill->run_ == run;
  };

  if (!begin(eventOnActivateStart, Phase::Activating, skill->actionsOnActivate) || !end(eventOnActivateEnd)) co_return;
  if (skill->skillExecutionType == SkillExecutionType::CastExecute) {
    if (!begin(eventOnCastStart, Phase::Casting, skill->actionsOnCast)) co_return;
    co_yield Seconds(skill->castTime);
    if (!end(eventOnCastEnd)) co_return;
  }
  if (!begin(eventOnExecuteStart, Phase::Executing, skill->actionsOnExecute)) co_return;
  // Only casting and executing take time, and the time alone ends them; the action lists are not
  // waited for.
  co_yield Seconds(skill->executionTime);
  if (!end(eventOnExecuteEnd) || !begin(eventOnFinishingStart, Phase::Finishing, skill->actionsOnFinish)) co_return;
  // Cooldown and `isExecuting` are settled before the last event, so its listeners see a finished
  // skill.
  StartCooldown(*skill);
  skill->isExecuting = false;
  end(eventOnFinishingEnd);
}

Handle<Actions> Skills::CopyList(Handle<IActionsList> list) {
  const Handle<Actions> copy = InstantiateActions(list, transform().Position(), transform().Rotation());
  if (copy) copy->destroyAfterFinishing = true;
  return copy;
}

void Skills::RunPhaseList(SkillAsset& skill, Handle<IActionsList> list) {
  const Handle<Actions> copy = CopyList(list);
  if (!copy) return;
  // Finished copies destroy themselves; dropping the empty handles keeps the list from growing
  // with each run.
  std::erase(skill.phaseLists_, Handle<Actions>());
  // Stored before `Execute`, so a cancel from the list's own first action can already stop it.
  skill.phaseLists_.push_back(copy);
  copy->Execute(gameObject());
}

void Skills::RunResetList(SkillAsset& skill) {
  // Set even when there is no list, and before it runs, so a reset caused by the list does not
  // start it again. The copy is not put in `phaseLists_`, so a cancel does not stop it.
  skill.actionsOnResetExecuted = true;
  if (const Handle<Actions> copy = CopyList(skill.actionsOnReset)) copy->Execute(gameObject());
}

void Skills::CancelExecutingSkill(SkillAsset& skill, bool cancelAction, bool usedWithReset) {
  if (!skill.isExecuting || (skill.IsPermanent() && !usedWithReset)) return;
  ++skill.run_;
  // The lists are taken out first, so whatever `Stop` sets off cannot change the vector being
  // walked.
  for (const Handle<Actions> list : std::exchange(skill.phaseLists_, {})) {
    if (list) list->Stop();
  }
  skill.isExecuting = false;
  if (!cancelAction) return;
  StartCooldown(skill);
  RunResetList(skill);
}

void Skills::CancelExecutingSkills(bool cancelAction, bool usedWithReset) {
  for (const auto& skill : GetSkills()) CancelExecutingSkill(*skill, cancelAction, usedWithReset);
}

void Skills::StartCooldown(SkillAsset& skill) {
  if (skill.cooldownTime <= 0) return;
  skill.isInCooldown = true;
  skill.cooldownTimeLeft = skill.cooldownTime;
}

void Skills::StopCooldown(SkillAsset& skill) {
  skill.isInCooldown = false;
  skill.cooldownTimeLeft = 0;
}

void Skills::Update() {
  for (const auto& skill : skills_) {
    // Time is subtracted only while cooling. With 0.01 left and a frame of 0.02 the result is
    // -0.01, and `StopCooldown` sets it back to 0.
    if (skill->isInCooldown && (skill->cooldownTimeLeft -= Time::Delta()) <= 0) StopCooldown(*skill);
  }
}

void Skills::OnDisable() {
  // Disabling only this component leaves the object active, so the run is kept.
  if (gameObject().ActiveInHierarchy()) return;
  // The phases stop with the object, which must not come back busy for ever.
  for (const auto& skill : skills_) {
    // A permanent skill has no coroutine to lose and stays marked as executing.
    if (skill && !skill->IsPermanent()) skill->isExecuting = false;
  }
  ResetPhaseProperties();
}

}  // namespace quorvel
