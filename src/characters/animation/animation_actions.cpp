/*
 * Actions that drive a character's `CharacterAnimator`: its states, gestures, model and
 * visibility. All but the gesture derive from `AnimatorAction` and only override `Animate`, which
 * is handed the animator and the invoker against which properties are read. Some constructors
 * choose the player or the invoker as the default character. The gesture finds its character
 * itself, because it has to remember the animator and the end time between `InstantExecute`, which
 * starts the clip, `Execute`, which waits for it, and `Stop`, which fades it out.
 */
#include "characters/animation/animator_action.h"
#include "core/variables/properties.h"
#include "engine/animation/animator_controller.h"

namespace quorvel {

using Layer = CharacterAnimation::Layer;

QUORVEL_REGISTER(AnimatorAction);

/// Replaces the base controller, which ends all states and gestures.
class ActionCharacterDefaultState final : public AnimatorAction {
public:
  Handle<CharacterState> state;

  ActionCharacterDefaultState() : AnimatorAction(CharacterTarget::Player) {}
  static void Describe(TypeBuilder<ActionCharacterDefaultState>& type) {
    type.Field("state", &ActionCharacterDefaultState::state);
  }

  void Animate(CharacterAnimator& animator, Handle<GameObject>) override {
    // Without a state the current controller is kept, and the states and gestures go on.
    if (state) animator.ResetControllerTopology(state->GetRuntimeAnimatorController());
  }
};
QUORVEL_REGISTER(ActionCharacterDefaultState);

// Puts a state on one layer or takes it off again. `action` is looked at first, and `state` only
// tells which of the two sources a change uses.
class ActionCharacterState final : public AnimatorAction {
public:
  enum class StateAction { Change, Reset };
  enum class StateInput { StateAsset, AnimationClip };

  StateAction action = StateAction::Change;
  StateInput state = StateInput::StateAsset;
  Layer layer = Layer::Layer1;
  Handle<AvatarMask> avatarMask;
  // Read only when `state` is `StateAsset`; otherwise `stateClip` is used and this one is ignored.
  Handle<CharacterState> stateAsset;
  Handle<AnimationClip> stateClip;
  float weight = 1;
  float transitionTime = 0.25f;
  NumberProperty speed = 1;

  ActionCharacterState() : AnimatorAction(CharacterTarget::Player) {}
  static void Describe(TypeBuilder<ActionCharacterState>& type) {
    type.Field("action", &ActionCharacterState::action)
        .Field("state", &ActionCharacterState::state)
        .Field("layer", &ActionCharacterState::layer)
        .Field("avatarMask", &ActionCharacterState::avatarMask)
        .Field("stateAsset", &ActionCharacterState::stateAsset)
        .Field("stateClip", &ActionCharacterState::stateClip)
        .Field("weight", &ActionCharacterState::weight)
        .Field("transitionTime", &ActionCharacterState::transitionTime)
        .Field("speed", &ActionCharacterState::speed);
  }

  void Animate(CharacterAnimator& animator, Handle<GameObject> invoker) override {
    // The animator takes layers by number, so the enumerator's value is what counts, not its name.
    const int number = static_cast<int>(layer);
    if (action == StateAction::Reset) {
      // A reset needs no more than the layer and the time to blend out; mask, weight, speed and
      // both sources play no part.
      animator.ResetState(transitionTime, number);
    } else if (state == StateInput::StateAsset) {
      animator.SetState(stateAsset, avatarMask, weight, transitionTime, speed.GetValue(invoker), number);
    } else {
      animator.SetState(stateClip, avatarMask, weight, transitionTime, speed.GetValue(invoker), number);
    }
  }
};
QUORVEL_REGISTER(ActionCharacterState);

// Changes the weight of a layer without naming a state, so it suits a state that was set before.
// The weight is read when the action runs, and a variable behind it that changes later has no
// effect until the next run.
class ActionCharacterStateWeight final : public AnimatorAction {
public:
  Layer layer = Layer::Layer1;
  NumberProperty weight = 1;

  ActionCharacterStateWeight() : AnimatorAction(CharacterTarget::Player) {}
  static void Describe(TypeBuilder<ActionCharacterStateWeight>& type) {
    type.Field("layer", &ActionCharacterStateWeight::layer).Field("weight", &ActionCharacterStateWeight::weight);
  }

  void Animate(CharacterAnimator& animator, Handle<GameObject> invoker) override {
    animator.ChangeStateWeight(static_cast<int>(layer), weight.GetValue(invoker));
  }
};
QUORVEL_REGISTER(ActionCharacterStateWeight);

// Plays a clip once over the character's other animation and can wait for its end.
class ActionCharacterGesture final : public StoppableAction {
public:
  TargetCharacter character;
  Handle<AnimationClip> clip;
  Handle<AvatarMask> avatarMask;
  NumberProperty speed = 1;
  float fadeIn = 0.1f;
  float fadeOut = 0.1f;
  bool waitTillComplete = false;

  static void Describe(TypeBuilder<ActionCharacterGesture>& type) {
    type.Field("character", &ActionCharacterGesture::character)
        .Field("clip", &ActionCharacterGesture::clip)
        .Field("avatarMask", &ActionCharacterGesture::avatarMask)
        .Field("speed", &ActionCharacterGesture::speed)
        .Field("fadeIn", &ActionCharacterGesture::fadeIn)
        .Field("fadeOut", &ActionCharacterGesture::fadeOut)
        .Field("waitTillComplete", &ActionCharacterGesture::waitTillComplete);
  }

  bool InstantExecute(const ActionContext& context) override {
    const Handle<Character> found = character.GetCharacter(context.target);
    // Assigned on every run, so a run without a character or a clip also clears the animator of
    // the run before, and `Execute` and `Stop` then leave that one alone.
    characterAnimator = found && clip ? found->animator : nullptr;
    if (characterAnimator) {
      // Read once, so that the playback and the end time below use the same speed.
      const float rate = speed.GetValue(context.target);
      characterAnimator->CrossFadeGesture(clip, rate, avatarMask, fadeIn, fadeOut);
      // A clip of 3 seconds at speed 2 ends 1.5 seconds from now. A speed of zero or less would
      // give no usable length, so the end is set to now and the wait is over as soon as the clock
      // has moved on. The fades are not added.
      endTime = Time::PreciseNow() + (rate > 0 ? clip->length / rate : 0);
    }
    // False when the action is to wait, which is left to `Execute`.
    return !waitTillComplete;
  }

  Routine Execute(ActionContext) override {
    // Cleared first, or a stop during an earlier run would end this wait at once.
    forceStop = false;
    if (characterAnimator) {
      // The animator is tested again on each pass, since the character may be destroyed during the
      // wait; its end time would otherwise hold up the list for nothing.
      co_yield Until([this] { return forceStop || !characterAnimator || Time::PreciseNow() > endTime; });
    }
    co_yield 0;
  }

  void Stop() override {
    StoppableAction::Stop();
    // Also fades out a gesture that was not waited for, since the animator is remembered either
    // way.
    if (characterAnimator) characterAnimator->StopGesture(fadeOut);
  }

private:
  Handle<CharacterAnimator> characterAnimator;
  double endTime = 0;
};
QUORVEL_REGISTER(ActionCharacterGesture);

// Ends a gesture whichever action started it, with a fade time of its own in place of that
// action's `fadeOut`.
class ActionCharacterStopGesture final : public AnimatorAction {
public:
  float transition = 0.2f;

  static void Describe(TypeBuilder<ActionCharacterStopGesture>& type) {
    type.Field("transition", &ActionCharacterStopGesture::transition);
  }

  void Animate(CharacterAnimator& animator, Handle<GameObject>) override { animator.StopGesture(transition); }
};
QUORVEL_REGISTER(ActionCharacterStopGesture);

class ActionCharacterModel final : public AnimatorAction {
public:
  TargetGameObject prefabModel;

  static void Describe(TypeBuilder<ActionCharacterModel>& type) {
    type.Field("prefabModel", &ActionCharacterModel::prefabModel);
  }

  void Animate(CharacterAnimator& animator, Handle<GameObject> invoker) override {
    const Handle<GameObject> model = prefabModel.GetGameObject(invoker);
    // A model is only swapped on a character that has an `animator` at present; otherwise, or
    // without a prefab, nothing changes.
    if (model && animator.animator) animator.ChangeModel(*model);
  }
};
QUORVEL_REGISTER(ActionCharacterModel);

// Shows or hides by the value that `visible` has when the action runs. Unlike the state actions,
// it starts out aimed at the invoker and not at the player.
class ActionCharacterVisibility final : public AnimatorAction {
public:
  BoolProperty visible = true;

  ActionCharacterVisibility() : AnimatorAction(CharacterTarget::Invoker) {}
  static void Describe(TypeBuilder<ActionCharacterVisibility>& type) {
    type.Field("visible", &ActionCharacterVisibility::visible);
  }

  void Animate(CharacterAnimator& animator, Handle<GameObject> invoker) override {
    animator.SetVisibility(visible.GetValue(invoker));
  }
};
QUORVEL_REGISTER(ActionCharacterVisibility);

}  // namespace quorvel
