/*
 * Each action holds the settings of one change to a character's rig, lists them for the type
 * system in Describe and is registered below its class. The animator actions get their character
 * as an argument of Animate: three of them ask it for the component that does the work and do
 * nothing if it has none, while ActionCharacterIK only sets a switch on the animator itself.
 * ActionCharacterRagdoll derives from InstantAction and so looks up its own character. Targets are
 * resolved against the invoker when the action runs, not before.
 */
#include "characters/animation/animator_action.h"
#include "characters/rig/character_attachments.h"
#include "characters/rig/character_hand_ik.h"
#include "characters/rig/character_head_track.h"

namespace quorvel {

class ActionCharacterAttachment final : public AnimatorAction {
public:
  enum class Action { Attach, Detach, Remove };

  Action action = Action::Attach;
  HumanBodyBones bone = HumanBodyBones::RightHand;
  TargetGameObject instance;
  Space space = Space::Self;
  Vector3 position;
  Vector3 rotation;  ///< Euler degrees.

  static void Describe(TypeBuilder<ActionCharacterAttachment>& type) {
    type.Field("action", &ActionCharacterAttachment::action)
        .Field("bone", &ActionCharacterAttachment::bone)
        .Field("instance", &ActionCharacterAttachment::instance)
        .Field("space", &ActionCharacterAttachment::space)
        .Field("position", &ActionCharacterAttachment::position)
        .Field("rotation", &ActionCharacterAttachment::rotation);
  }

  // Only Attach reads instance, space, position and rotation. Detach and Remove go by the bone
  // alone, so the other fields have no effect on them.
  void Animate(CharacterAnimator& animator, Handle<GameObject> invoker) override {
    const Handle<CharacterAttachments> attachments = animator.GetCharacterAttachments();
    if (!attachments) return;
    switch (action) {
      case Action::Attach:
        attachments->Attach(bone, instance.GetGameObject(invoker), position, Euler(rotation), space);
        break;
      case Action::Detach: attachments->Detach(bone); break;
      case Action::Remove: attachments->Remove(bone); break;
    }
  }
};
QUORVEL_REGISTER(ActionCharacterAttachment);

class ActionCharacterHand final : public AnimatorAction {
public:
  enum class Action { Reach, LetGo };

  Action action = Action::Reach;
  CharacterHandIK::Limb hand = CharacterHandIK::Limb::LeftHand;
  TargetGameObject reachTarget;
  float duration = 0.5f;

  static void Describe(TypeBuilder<ActionCharacterHand>& type) {
    type.Field("action", &ActionCharacterHand::action)
        .Field("hand", &ActionCharacterHand::hand)
        .Field("reachTarget", &ActionCharacterHand::reachTarget)
        .Field("duration", &ActionCharacterHand::duration);
  }

  void Animate(CharacterAnimator& animator, Handle<GameObject> invoker) override {
    const Handle<CharacterHandIK> hands = animator.GetCharacterHandIK();
    if (!hands) return;
    // The target is resolved for Reach alone, while duration applies in both directions: to
    // stretching the hand out and to letting go.
    action == Action::Reach ? hands->Reach(hand, reachTarget.GetTransform(invoker), duration)
                            : hands->LetGo(hand, duration);
  }
};
QUORVEL_REGISTER(ActionCharacterHand);

class ActionCharacterIK final : public AnimatorAction {
public:
  enum class Section { Head, Hands, Feet };

  Section part = Section::Head;
  // An action left at its defaults switches the head part off.
  bool enable = false;

  // The base gets the player as its target here; the other animator actions leave the base its own
  // default.
  ActionCharacterIK() : AnimatorAction(CharacterTarget::Player) {}
  static void Describe(TypeBuilder<ActionCharacterIK>& type) {
    type.Field("part", &ActionCharacterIK::part).Field("enable", &ActionCharacterIK::enable);
  }

  void Animate(CharacterAnimator& animator, Handle<GameObject>) override {
    // One action sets one switch and leaves the other two as they are, so changing head, hands and
    // feet together takes three actions.
    switch (part) {
      case Section::Head: animator.useSmartHeadIK = enable; break;
      case Section::Hands: animator.useHandIK = enable; break;
      case Section::Feet: animator.useFootIK = enable; break;
    }
  }
};
QUORVEL_REGISTER(ActionCharacterIK);

class ActionHeadTrack final : public AnimatorAction {
public:
  enum class TRACK_STATE { TrackTarget, Untrack };

  TRACK_STATE trackState = TRACK_STATE::TrackTarget;
  TargetGameObject trackTarget;
  float speed = 0.5f;  ///< Seconds that the gaze takes to get to the target.

  static void Describe(TypeBuilder<ActionHeadTrack>& type) {
    type.Field("trackState", &ActionHeadTrack::trackState)
        .Field("trackTarget", &ActionHeadTrack::trackTarget)
        .Field("speed", &ActionHeadTrack::speed);
  }

  void Animate(CharacterAnimator& animator, Handle<GameObject> invoker) override {
    const Handle<CharacterHeadTrack> head = animator.GetHeadTracker();
    if (!head) return;
    // Speed counts only for tracking; Untrack takes no time from the action.
    trackState == TRACK_STATE::TrackTarget ? head->Track(trackTarget.GetTransform(invoker), speed) : head->Untrack();
  }
};
QUORVEL_REGISTER(ActionHeadTrack);

class ActionCharacterRagdoll final : public InstantAction {
public:
  enum class Operation { Ragdoll, Recover };

  TargetCharacter character{CharacterTarget::Player};
  Operation turnTo = Operation::Ragdoll;
  bool autoRecover = false;

  static void Describe(TypeBuilder<ActionCharacterRagdoll>& type) {
    type.Field("character", &ActionCharacterRagdoll::character)
        .Field("turnTo", &ActionCharacterRagdoll::turnTo)
        .Field("autoRecover", &ActionCharacterRagdoll::autoRecover);
  }

  void Perform(Handle<GameObject> invoker) override {
    const bool limp = turnTo == Operation::Ragdoll;
    // The second argument can be true only when going limp: Recover with autoRecover still ticked
    // calls SetRagdoll(false, false). A character that can't be found is skipped silently.
    if (const Handle<Character> found = character.GetCharacter(invoker)) found->SetRagdoll(limp, limp && autoRecover);
  }
};
QUORVEL_REGISTER(ActionCharacterRagdoll);

}  // namespace quorvel
