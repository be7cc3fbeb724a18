/*
 * Tracks pointers, key flashes and the selection for a control and shows the outcome as a tint, a
 * sprite or an animator trigger. The pointer handlers keep counts; `State` ranks them against the
 * rest, and `Present` passes its answer to `ShowState`. `FlashPressed` goes to `ShowState`
 * directly so that a key is answered at once. The sounds of all controls share one speaker and one
 * volume.
 */
#include "engine/ui/selectable.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dispatch.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

namespace quorvel {
namespace {

struct Sounds {
  Handle<AudioSource> speaker;
  float volume = 1;
};

PerRun<Sounds> sounds;

/// The one of five values, listed in the order of the states, that belongs to `state`.
template <class T>
T Pick(SelectionState state, std::initializer_list<T> values) {
  return values.begin()[static_cast<size_t>(state)];
}

void PlaySound(const Handle<AudioClip>& clip) {
  if (!clip) return;
  // Made at the first sound, and again whenever the handle is empty. The volume is read at each
  // play, so a change reaches the next sound.
  Handle<AudioSource>& speaker = sounds->speaker;
  if (!speaker) {
    // It outlives the scene, and the button that a click may well hide.
    speaker = GameObject::Create("Interface sounds").AddComponent<AudioSource>();
    speaker->ignoreListenerPause = true;
    DontDestroyOnLoad(speaker->gameObject());
  }
  speaker->clip = clip;
  speaker->volume = sounds->volume;
  speaker->Play();
}

}  // namespace

void ColorBlock::Describe(TypeBuilder<ColorBlock>& type) {
  type.Field("normalColor", &ColorBlock::normalColor);
  type.Field("highlightedColor", &ColorBlock::highlightedColor);
  type.Field("pressedColor", &ColorBlock::pressedColor);
  type.Field("selectedColor", &ColorBlock::selectedColor);
  type.Field("disabledColor", &ColorBlock::disabledColor);
  type.Field("fadeDuration", &ColorBlock::fadeDuration);
}

void SpriteState::Describe(TypeBuilder<SpriteState>& type) {
  type.Field("highlightedSprite", &SpriteState::highlightedSprite);
  type.Field("pressedSprite", &SpriteState::pressedSprite);
  type.Field("selectedSprite", &SpriteState::selectedSprite);
  type.Field("disabledSprite", &SpriteState::disabledSprite);
}

void AnimationTriggers::Describe(TypeBuilder<AnimationTriggers>& type) {
  type.Field("normalTrigger", &AnimationTriggers::normalTrigger);
  type.Field("highlightedTrigger", &AnimationTriggers::highlightedTrigger);
  type.Field("pressedTrigger", &AnimationTriggers::pressedTrigger);
  type.Field("selectedTrigger", &AnimationTriggers::selectedTrigger);
  type.Field("disabledTrigger", &AnimationTriggers::disabledTrigger);
}

void Selectable::Describe(TypeBuilder<Selectable>& type) {
  type.Field("interactable", &Selectable::interactable);
  type.Field("navigable", &Selectable::navigable);
  type.Field("autoSelect", &Selectable::autoSelect);
  type.Field("transition", &Selectable::transition);
  type.Field("targetGraphic", &Selectable::targetGraphic);
  type.Field("colors", &Selectable::colors);
  type.Field("spriteState", &Selectable::spriteState);
  type.Field("animationTriggers", &Selectable::animationTriggers);
  type.Field("focusRing", &Selectable::focusRing);
  type.Field("hoverSound", &Selectable::hoverSound);
  type.Field("clickSound", &Selectable::clickSound);
  type.Operation("Select", &Selectable::Select);
}

void Selectable::SetSoundVolume(float volume) { sounds->volume = volume; }

bool Selectable::IsInteractable() const {
  // One enabled group that forbids it is enough at any height; a permissive group nearer the
  // control does not override it.
  for (const GameObject* at = &gameObject(); at; at = ParentOf(*at)) {
    if (const auto* group = FindEnabled<CanvasGroup>(*at); group && !group->interactable) return false;
  }
  return interactable && IsActiveAndEnabled();
}

bool Selectable::IsSelected() const { return EventSystem::Selected() == &gameObject(); }
void Selectable::Select() { EventSystem::Select(&gameObject()); }
bool Selectable::ShowsFocus() const { return IsSelected() && EventSystem::IsUsingKeys(); }
void Selectable::PlayClickSound() const { PlaySound(clickSound); }

SelectionState Selectable::State() const {
  // The order is the ranking: a locked control is never reported as pressed, a press outranks the
  // hover that comes with it, and the focus shows only without both. A pointer that slides off
  // while held still counts as pressing until it is let go.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (heldPressed_ || flashLeft_ > 0 || pressingPointers_ > 0) return SelectionState::Pressed;
  if (hoveringPointers_ > 0) return SelectionState::Highlighted;
  return ShowsFocus() ? SelectionState::Selected : SelectionState::Normal;
}

void Selectable::FlashPressed() {
  flashLeft_ = colors.fadeDuration;
  ShowState(State(), true);
}

void Selectable::OnPointerEnter(const PointerEventData& event) {
  ++hoveringPointers_;
  // The delta test keeps a control silent when it appears or scrolls under a mouse at rest.
  if (event.pointerId == kMousePointerId && event.delta != Vector2(0) && IsInteractable()) PlaySound(hoverSound);
}

// A count, since several pointers can be over it. `Present` may have zeroed it before a late exit
// arrives; at -1 the next enter would give 0 and show no hover.
void Selectable::OnPointerExit(const PointerEventData&) { hoveringPointers_ = std::max(hoveringPointers_ - 1, 0); }

void Selectable::OnPointerDown(const PointerEventData& event) {
  if (event.button == PointerButton::Left) ++pressingPointers_;
}

void Selectable::OnPointerUp(const PointerEventData& event) {
  if (event.button == PointerButton::Left) pressingPointers_ = std::max(pressingPointers_ - 1, 0);
}

void Selectable::Present() {
  // `presentedFrame_` starts at -2, so even in frame 0 the first call counts as an appearance. A
  // second call in the same frame gives 0 and moves no timer.
  const int framesAway = Time::Frame() - std::exchange(presentedFrame_, Time::Frame());
  const bool appeared = framesAway > 1;
  if (appeared) {
    // While it was hidden it heard of no pointer leaving or letting go.
    hoveringPointers_ = pressingPointers_ = 0;
    flashLeft_ = 0;
    // Comes before `ShowState`, so the first frame already shows the selection.
    if (autoSelect) Select();
  } else if (framesAway == 1) {
    flashLeft_ = std::max(flashLeft_ - Time::RealDelta(), 0.f);
    fadeTime_ += Time::RealDelta();
  }
  ShowState(State(), appeared);
  if (focusRing) focusRing->SetActive(ShowsFocus() && shownState_ != SelectionState::Disabled);
}

void Selectable::ShowState(SelectionState state, bool instantly) {
  const bool changed = std::exchange(shownState_, state) != state;
  Graphic* target = targetGraphic ? targetGraphic.Get() : gameObject().GetComponent<Graphic>().Get();
  if (transition == Transition::ColorTint && target) {
    if (changed) {
      // Starting from the current tint lets a broken-off fade turn round without a jump: one left
      // at 1.1 on its way to 1.22 goes back from 1.1.
      fadeFrom_ = target->tint;
      fadeTime_ = 0;
    }
    // A tap can be over sooner than a fade.
    if (instantly || state == SelectionState::Pressed) fadeTime_ = colors.fadeDuration;
    const Color tint = Pick(state, {colors.normalColor, colors.highlightedColor, colors.pressedColor,
                                    colors.selectedColor, colors.disabledColor});
    // Written on each call, not only on a change, so edits to `colors` show without a new state
    // and a tint set from elsewhere does not last.
    target->tint = Lerp(fadeFrom_, tint, Progress(fadeTime_, colors.fadeDuration));
    // Its label or icon fades with it.
    for (Component* component : gameObject().Components()) {
      if (auto* graphic = As<Graphic>(*component)) graphic->tint.a = target->tint.a;
    }
  } else if (auto* image = dynamic_cast<Image*>(target); transition == Transition::SpriteSwap && image && changed) {
    // Normal gets an empty handle, so no override is left from the state before.
    image->overrideSprite = Pick(state, {Handle<Sprite>(), spriteState.highlightedSprite, spriteState.pressedSprite,
                                         spriteState.selectedSprite, spriteState.disabledSprite});
  } else if (transition == Transition::Animation && (changed || instantly)) {
    auto* animator = gameObject().GetComponent<Animator>().Get();
    if (!animator) return;
    const AnimationTriggers& names = animationTriggers;
    const std::initializer_list<const std::string*> triggers = {&names.normalTrigger, &names.highlightedTrigger,
                                                                &names.pressedTrigger, &names.selectedTrigger,
                                                                &names.disabledTrigger};
    // Clears triggers the animator has not used yet, so that a state already left cannot start its
    // animation later.
    for (const std::string* trigger : triggers) animator->SetBool(*trigger, false);
    animator->SetTrigger(*Pick(state, triggers));
  }
}

QUORVEL_REGISTER(Selectable);

}  // namespace quorvel
