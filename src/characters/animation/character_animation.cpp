/*
 * Layers states and gestures over a base controller and hands the blend to the animator as one
 * mixer. `Setup` has to come first, since it makes the mixer and clears both lists. Adding an
 * overlay sets its clock and starting weight, files it in its list and relinks at once. From then
 * on `Update` moves the weights, removes what has ended and calls `Link` again, because the mixer
 * holds copies of the weights. Stopping and resetting only mark an overlay for its end; the
 * removal itself waits for `Update`.
 */
#include "characters/animation/character_animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/controller_playable.h"

namespace quorvel {
namespace {

constexpr char ERR_NORTC[] = "No Runtime Controller found in Character Animation";
/// A shorter fade is a cut.
constexpr float EPSILON = 0.01f;
/// Of a state's enter and exit clips.
constexpr float kStateClipFade = 0.15f;

std::shared_ptr<Playable> PlayableOf(AnimatorController& controller, CharacterAnimation::Parameters parameters) {
  auto playable = std::make_shared<ControllerPlayable>(controller);
  for (const auto& [id, value] : parameters) playable->SetFloat(id, value);
  return playable;
}

/// Steps each of them, and drops those that report their end.
template <class Overlays>
void UpdateAll(Overlays& overlays) {
  // `erase` already returns the next element, so only a kept overlay is stepped past. The end is
  // asked for anew on each round because erasing moves it.
  for (auto overlay = overlays.begin(); overlay != overlays.end();) {
    overlay = overlay->Update() ? overlays.erase(overlay) : overlay + 1;
  }
}

}  // namespace

void CharacterAnimation::Setup(Animator& animator, Handle<AnimatorController> controller) {
  animator_ = animator;
  if (controller) runtimeController_ = controller;
  // Checked before anything is cleared, so a throw leaves the overlays, the base and the mixer as
  // they were.
  if (!runtimeController_) throw Error(ERR_NORTC);
  states_.clear();
  gestures_.clear();
  base_ = PlayableOf(*runtimeController_, {});
  mixer_ = std::make_shared<LayerMixerPlayable>(0);
  // Fills the new mixer with the base before the animator gets it.
  Link();
  animator.SetGraph(mixer_);
}

// Goes through the whole of `Setup`, so running states and gestures end as well. Before the first
// `Setup` there is no animator, and the controller passed here is not kept.
void CharacterAnimation::ChangeRuntimeController(Handle<AnimatorController> controller) {
  if (animator_) Setup(*animator_, controller);
}

void CharacterAnimation::Update() {
  // Nothing to relink here: the `Update` that dropped the last overlay also called `Link`, which
  // left the base alone in the mixer.
  if (states_.empty() && gestures_.empty()) return;
  UpdateAll(states_);
  UpdateAll(gestures_);
  Link();
}

// The order of the inputs is the order of layering, so the base goes in first and the gestures
// last.
void CharacterAnimation::Link() {
  if (!mixer_) return;
  std::vector<MixerPlayable::Input>& inputs = mixer_->inputs;
  inputs.clear();
  inputs.push_back({base_, 1});
  for (const Overlay& state : states_) inputs.push_back({state.playable, state.currentWeight, state.mask});
  for (const Overlay& gesture : gestures_) inputs.push_back({gesture.playable, gesture.currentWeight, gesture.mask});
}

// Gestures

bool CharacterAnimation::Gesture::Update() {
  // A gesture with speed 0 does not reach its duration, so a frozen one ends by the precise clock
  // instead.
  if (playable->IsDone() || (endFreezeTime && Time::PreciseNow() > *endFreezeTime)) return true;
  const auto time = static_cast<float>(playable->GetTime());
  const auto left = static_cast<float>(playable->duration) - time;
  // Fading out takes precedence where the fades overlap: a gesture of 0.3 s with fades of 0.2 s
  // each is measured from its end once 0.1 s has played.
  currentWeight = left <= fadeOut ? Progress(left, fadeOut) : Progress(time, fadeIn);
  return false;
}

void CharacterAnimation::Gesture::Stop(float fade) {
  fadeOut = fade;
  // The end can only move closer. At 2 s into a 5 s clip, a fade of 0.5 s sets the end to 2.5 s;
  // with 0.1 s left, the end stays where it is.
  playable->duration = std::min(playable->GetTime() + fade, playable->duration);
  // Its own time would never get there.
  if (playable->speed <= 0 && !endFreezeTime) endFreezeTime = Time::PreciseNow() + fade;
}

// With 0.1 s left and 0.25 s needed, the gesture stops at its present pose and is dropped 0.25 s
// from now. As its time stands still, so does its weight, which keeps the pose under the incoming
// gesture.
void CharacterAnimation::Gesture::StretchDuration(float extraTime) {
  if (playable->duration - playable->GetTime() >= extraTime) return;
  playable->speed = 0;
  endFreezeTime = Time::PreciseNow() + extraTime;
}

void CharacterAnimation::AddGesture(Overlay overlay, float duration, float speed) {
  if (!std::isfinite(speed)) return;  // Fitted into no time at all.
  overlay.playable->duration = duration;
  overlay.playable->speed = speed;
  // `Link` below copies this weight before the gesture has had an `Update`, so a cut has to start
  // at 1 to show at once.
  overlay.currentWeight = overlay.fadeIn > EPSILON ? 0 : 1;
  gestures_.push_back({std::move(overlay)});
  Link();
}

void CharacterAnimation::PlayGesture(Handle<AnimationClip> clip, Handle<AvatarMask> mask, float fadeIn, float fadeOut,
                                     float speed) {
  if (!clip) return;
  // Has to come before `AddGesture`, or the new gesture would be told to end too.
  StopGesture(fadeIn);
  AddGesture({std::make_shared<ClipPlayable>(clip), mask, fadeIn, fadeOut}, clip->length, speed);
}

void CharacterAnimation::CrossFadeGesture(Handle<AnimationClip> clip, Handle<AvatarMask> mask, float fadeIn,
                                          float fadeOut, float speed) {
  if (!clip) return;
  // The last entry is the newest gesture, which is the one directly beneath the new one.
  if (!gestures_.empty()) gestures_.back().StretchDuration(fadeIn);
  AddGesture({std::make_shared<ClipPlayable>(clip), mask, fadeIn, fadeOut}, clip->length, speed);
}

void CharacterAnimation::CrossFadeGesture(Handle<AnimatorController> controller, Handle<AvatarMask> mask, float fadeIn,
                                          float fadeOut, float speed, Parameters parameters) {
  if (!controller) return;
  if (!gestures_.empty()) gestures_.back().StretchDuration(fadeIn);
  Overlay overlay{PlayableOf(*controller, parameters), mask, fadeIn, fadeOut};
  AddGesture(std::move(overlay), controller->LongestClipLength(), speed);
}

void CharacterAnimation::StopGesture(float fadeOut) {
  for (Gesture& gesture : gestures_) gesture.Stop(fadeOut);
}

// States

bool CharacterAnimation::State::Update() {
  if (playable->IsDone()) return true;
  // The weight moves at a constant rate of 1 / fade per second: with a fade of 0.5 s and a frame
  // of 0.1 s it moves by 0.2. A fade of 0 jumps to the target and avoids the division. `SetState`
  // leaves `fadeOut` at 0, so a lowered weight takes hold at the next `Update` unless `ResetState`
  // has set a fade.
  const float fade = currentWeight < weight ? fadeIn : fadeOut;
  currentWeight = fade > 0 ? MoveTowards(currentWeight, weight, Time::Delta() / fade) : weight;
  // Weight 0 alone does not remove a state, so `ChangeStateWeight` can silence one and raise it
  // again later.
  return isDisposing && currentWeight <= 0;
}

CharacterAnimation::State& CharacterAnimation::AddState(Overlay overlay, float weight, float speed, int layer) {
  // Finds the first state of a higher layer, which is also the place just after the newest of this
  // layer. With layers 1, 1, 3 a new state of layer 1 goes in at index 2, and the one at index 1
  // is replaced.
  auto place = std::find_if(states_.begin(), states_.end(), [&](const State& state) { return state.layer > layer; });
  if (place != states_.begin() && place[-1].layer == layer) {
    Playable& replaced = *place[-1].playable;
    // Ends the replaced state once the new one has faded in. Speed and delay are put back to
    // normal because a paused or waiting clock would not get to that end in time.
    replaced.duration = replaced.GetTime() + overlay.fadeIn;
    replaced.speed = 1;
    replaced.delay = 0;
  }
  overlay.playable->speed = speed;
  overlay.currentWeight = overlay.fadeIn > EPSILON ? 0 : weight;
  place = states_.insert(place, {std::move(overlay), layer, weight});
  Link();
  // The reference points into the vector, so it holds only until `states_` next changes.
  return *place;
}

void CharacterAnimation::SetState(Handle<AnimationClip> clip, Handle<AvatarMask> mask, float weight, float transition,
                                  float speed, int layer) {
  if (clip) AddState({std::make_shared<ClipPlayable>(clip), mask, transition}, weight, speed, layer);
}

void CharacterAnimation::SetState(Handle<AnimatorController> controller, Handle<AvatarMask> mask, float weight,
                                  float transition, float speed, int layer, bool syncTime, Parameters parameters) {
  if (!controller) return;
  State& state = AddState({PlayableOf(*controller, parameters), mask, transition}, weight, speed, layer);
  if (syncTime && base_) state.playable->SetTime(base_->GetTime());
}

void CharacterAnimation::SetState(Handle<CharacterState> asset, Handle<AvatarMask> mask, float weight, float transition,
                                  float speed, int layer, Parameters parameters) {
  const Handle<AnimatorController> controller = asset ? asset->GetRuntimeAnimatorController() : nullptr;
  if (!controller) return;
  State& state = AddState({PlayableOf(*controller, parameters), mask, transition}, weight, speed, layer);
  state.asset = asset;
  if (base_) state.playable->SetTime(base_->GetTime());
  // Waits for the longer of the two fades: a transition of 0.05 s gives 0.15 s, one of 0.4 s gives
  // 0.4 s.
  if (asset->enterClip) state.playable->delay = std::max(kStateClipFade, transition);
  // Needs no check for a missing clip, as `CrossFadeGesture` returns on one.
  CrossFadeGesture(asset->enterClip, asset->enterAvatarMask, kStateClipFade, kStateClipFade, 1);
}

void CharacterAnimation::ResetState(float time, int layer) {
  for (State& state : states_) {
    if (state.layer != layer) continue;
    if (const Handle<CharacterState> asset = state.asset) {
      CrossFadeGesture(asset->exitClip, asset->exitAvatarMask, kStateClipFade, kStateClipFade, 1);
    }
    // The state stays in the list and fades from its present weight. With a `time` of 0 it is
    // dropped at the next `Update`.
    state.fadeOut = time;
    state.weight = 0;
    state.isDisposing = true;
  }
}

void CharacterAnimation::ChangeStateWeight(int layer, float weight) {
  for (State& state : states_) {
    // A state on its way out is left alone: a new target above 0 would keep it from reaching the
    // weight at which it is removed.
    if (state.layer == layer && !state.isDisposing) state.weight = weight;
  }
}

Handle<CharacterState> CharacterAnimation::GetState(int layer) const {
  for (const State& state : states_) {
    if (state.layer == layer) return state.asset;
  }
  return {};
}

}  // namespace quorvel
