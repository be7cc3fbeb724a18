/*
 * Starts triggers when a character's skill passes a phase, when its skills are reset, or when one
 * skill is locked or unlocked. At `Start` an igniter looks up `Skills` through its target and
 * subscribes to it; after that the raised events drive it and nothing is polled. The phase
 * igniters differ only in the event they give to a shared template. The object that carries the
 * `Skills` goes to the trigger as its invoker. The lookup happens once, so a component added later
 * is not noticed.
 */
#include "core/triggers/igniter.h"
#include "skills/skills_target.h"

// The invoker of all of these is the character.

namespace quorvel {
namespace {

// Holds the two settings that the phase igniters share, so they are described once. The protected
// constructor allows it only as a base.
class IgniterOnSkillEventBase : public Igniter {
public:
  TargetGameObject skillExecuter{GameObjectTarget::Player};
  SkillHolder skill;

  static void Describe(TypeBuilder<IgniterOnSkillEventBase>& type) {
    type.Field("skillExecuter", &IgniterOnSkillEventBase::skillExecuter)
        .Field("skill", &IgniterOnSkillEventBase::skill);
  }

protected:
  IgniterOnSkillEventBase() = default;
};
QUORVEL_REGISTER(IgniterOnSkillEventBase);

// The event is a template argument, a pointer to a member of `Skills`, so another phase takes only
// a one-line class and its registration.
template <Skills::EventSkillActivation Skills::*event>
class PhaseIgniter : public IgniterOnSkillEventBase {
public:
  void Start() override {
    const Handle<Skills> executer = skillExecuter.GetComponent<Skills>(gameObject());
    if (!executer) return;
    (*executer.*event).Listen(*this, [this, executer](Handle<SkillAsset> record, bool) {
      // The event is raised for whichever skill runs, so the uuid picks out the chosen one. The
      // bool is ignored because start and end are separate events here.
      if (record->uuid == skill.Uuid()) ExecuteTrigger(executer->gameObject());
    });
  }
};

class IgniterOnSkillActivationStart final : public PhaseIgniter<&Skills::eventOnActivateStart> {};
QUORVEL_REGISTER(IgniterOnSkillActivationStart);
class IgniterOnSkillActivationEnd final : public PhaseIgniter<&Skills::eventOnActivateEnd> {};
QUORVEL_REGISTER(IgniterOnSkillActivationEnd);
class IgniterOnSkillCastingStart final : public PhaseIgniter<&Skills::eventOnCastStart> {};
QUORVEL_REGISTER(IgniterOnSkillCastingStart);
class IgniterOnSkillCastingEnd final : public PhaseIgniter<&Skills::eventOnCastEnd> {};
QUORVEL_REGISTER(IgniterOnSkillCastingEnd);
class IgniterOnSkillExecutionStart final : public PhaseIgniter<&Skills::eventOnExecuteStart> {};
QUORVEL_REGISTER(IgniterOnSkillExecutionStart);
class IgniterOnSkillExecutionEnd final : public PhaseIgniter<&Skills::eventOnExecuteEnd> {};
QUORVEL_REGISTER(IgniterOnSkillExecutionEnd);
class IgniterOnSkillFinishingStart final : public PhaseIgniter<&Skills::eventOnFinishingStart> {};
QUORVEL_REGISTER(IgniterOnSkillFinishingStart);
class IgniterOnSkillFinishingEnd final : public PhaseIgniter<&Skills::eventOnFinishingEnd> {};
QUORVEL_REGISTER(IgniterOnSkillFinishingEnd);

/// Fires just before the window resets all skills.
class IgniterOnSkillsReset final : public Igniter {
public:
  TargetGameObject skillsResetter{GameObjectTarget::Player};

  static void Describe(TypeBuilder<IgniterOnSkillsReset>& type) {
    type.Field("skillsResetter", &IgniterOnSkillsReset::skillsResetter);
  }

  void Start() override {
    if (const Handle<Skills> skills = skillsResetter.GetComponent<Skills>(gameObject())) {
      skills->eventSkillsReset.Listen(*this, [this, skills] { ExecuteTrigger(skills->gameObject()); });
    }
  }
};
QUORVEL_REGISTER(IgniterOnSkillsReset);

// Remembers whether the skill was unlocked and fires only when a notice finds that changed in the
// wanted direction.
class IgniterSkillStateChange final : public Igniter {
public:
  enum class Detection { OnUnlock, OnLock };

  TargetGameObject target{GameObjectTarget::Player};
  SkillHolder skill;
  Detection detect = Detection::OnUnlock;

  static void Describe(TypeBuilder<IgniterSkillStateChange>& type) {
    type.Field("target", &IgniterSkillStateChange::target).Field("skill", &IgniterSkillStateChange::skill);
    type.Field("detect", &IgniterSkillStateChange::detect);
  }

  void Start() override {
    const Handle<GameObject> object = target.GetGameObject(gameObject());
    if (!object) return LogError("Trigger Skill State Change: No target defined");
    component_ = object->GetComponentInChildren<Skills>();
    if (!component_) return LogError("Trigger Skill State Change: Could not get Skills component in target");
    // Read before listening, so a skill that is already unlocked does not count as newly unlocked
    // at the first notice.
    unlocked_ = IsUnlocked();
    component_->onChangeSkill.Listen(*this, [this] {
      const bool was = std::exchange(unlocked_, IsUnlocked());
      // `onChangeSkill` also comes for other skills; then the state is unchanged and nothing
      // fires. With `OnLock`, going from true to false gives `false == false` and fires; going
      // from false to true gives `true == false` and does not.
      if (was != unlocked_ && unlocked_ == (detect == Detection::OnUnlock)) ExecuteTrigger(component_->gameObject());
    });
    // A reset locks without a notice; unlocking the skill again afterwards must still count.
    if (const Handle<SkillAsset> record = component_->GetSkill(skill.Uuid()); record && detect == Detection::OnUnlock) {
      // `UnlockSkill` raises `onChange` before `onChangeSkill`, so the flag is false just in time
      // for the comparison. For `OnLock` this would hide the very change that is looked for, hence
      // the check on `detect`.
      record->onChange.Listen(*this, [this] { unlocked_ = false; });
    }
  }

private:
  bool IsUnlocked() const { return component_->GetSkillLockedState(skill.Uuid(), SkillState::Unlocked); }

  Handle<Skills> component_;
  bool unlocked_ = false;
};
QUORVEL_REGISTER(IgniterSkillStateChange);

}  // namespace
}  // namespace quorvel
