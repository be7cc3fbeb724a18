/*
 * Turns one pointer's position and buttons into hover, press, drag, click, drop and scroll events.
 * MoveTo refreshes the shared event, and each button takes position, movement and raycast from it
 * while keeping its own press and drag. Press picks the targets, Hold may turn the press into a
 * drag or a long press, and Release and Cancel end it by the same path.
 */
#include "engine/ui/pointer.h"

#include "engine/ui/dispatch.h"
#include "engine/ui/event_system.h"
#include "engine/ui/navigation.h"
#include "engine/window/screen.h"

namespace quorvel {
namespace {

using enum EventTriggerType;

constexpr float kReferenceHeight = 720;

bool Contains(const std::vector<Handle<GameObject>>& objects, const Handle<GameObject>& object) {
  return std::find(objects.begin(), objects.end(), object) != objects.end();
}

}  // namespace

void Pointer::MoveTo(Vector2 position, const RaycastResult& under) {
  // Has to come before the old position is overwritten.
  event_.delta = position - event_.position;
  event_.position = position;
  event_.pointerCurrentRaycast = under;
  Hover(under.gameObject.Get());
}

void Pointer::Hover(GameObject* object) {
  // Swapping keeps the memory of both lists from frame to frame.
  wasHovered_.swap(hovered_);
  hovered_.clear();
  for (; object; object = ParentOf(*object)) hovered_.emplace_back(object);
  // Leaving is reported before entering, and a common ancestor gets neither. Handlers must not
  // move this same pointer, since that would change the lists being walked.
  for (const Handle<GameObject>& left : wasHovered_) {
    if (!Contains(hovered_, left)) SendEvent(left.Get(), PointerExit, event_);
  }
  for (const Handle<GameObject>& entered : hovered_) {
    if (!Contains(wasHovered_, entered)) SendEvent(entered.Get(), PointerEnter, event_);
  }
}

Pointer::ButtonState& Pointer::StateOf(PointerButton button) {
  ButtonState& state = buttons_[static_cast<size_t>(button)];
  // Only these three follow the pointer. Press position, drag target and button stay as the press
  // set them.
  state.event.position = event_.position;
  state.event.delta = event_.delta;
  state.event.pointerCurrentRaycast = event_.pointerCurrentRaycast;
  return state;
}

void Pointer::Press(PointerButton button) {
  // A button that is still down ends its old press first, so the old target gets its release.
  Cancel(button);
  GameObject* under = event_.pointerCurrentRaycast.gameObject.Get();
  // The movement that led up to the press is no part of a drag.
  event_.delta = {};
  event_.pressPosition = event_.position;
  event_.pointerPressRaycast = event_.pointerCurrentRaycast;
  ButtonState& state = StateOf(button);
  // Replaces the whole state, so no drag or click target is left from an earlier press.
  state = {.isDown = true, .downTime = Time::RealNow(), .event = event_};
  state.event.button = button;
  if (button == PointerButton::Left) {
    GameObject* dragged = FindListener(under, Drag);
    // The nearest drag listener comes first. An object that only listens for the beginning is the
    // fallback.
    state.event.pointerDrag = dragged ? dragged : FindListener(under, BeginDrag);
    // Runs before PointerDown goes out, so those handlers already see the new selection.
    SelectByPointer(under);
  }
  GameObject* pressed = FindListener(under, PointerDown);
  // An object that listens only for the release still gets it, though no PointerDown is sent to
  // it.
  state.pressed = pressed ? pressed : FindListener(under, PointerUp);
  state.clickTarget = FindListener(under, PointerClick);
  SendEvent(pressed, PointerDown, state.event);
}

void Pointer::Hold(PointerButton button) {
  ButtonState& state = StateOf(button);
  if (!state.isDown) return;
  if (!state.event.dragging) BeginDragIfFar(state);
  if (!state.event.dragging) return RightClickIfLong(state);
  if (state.event.delta != Vector2(0)) SendEvent(state.event.pointerDrag.Get(), Drag, state.event);
}

void Pointer::BeginDragIfFar(ButtonState& state) {
  PointerEventData& event = state.event;
  if (!event.pointerDrag) return;
  const auto* handler = FindEnabled<IDragHandler>(*event.pointerDrag);
  const bool atOnce = handler && !handler->UsesDragThreshold();
  // The setting is in pixels at a height of 720: 10 becomes 20 on a screen 1440 high.
  const float threshold = StandaloneInputModule::CurrentSettings().dragThreshold * Screen::Size().y / kReferenceHeight;
  // With a threshold of zero, a pointer that has not moved still begins no drag.
  if (Distance(event.position, event.pressPosition) <= (atOnce ? 0 : threshold)) return;

  event.dragging = true;
  // What is dragged stays under the pointer, rather than trailing it by the threshold.
  event.delta = event.position - event.pressPosition;
  // A drag past the threshold gives up the click. One that starts at once keeps it, or the
  // slightest tremor would cost the click.
  if (!atOnce) state.clickTarget = nullptr;
  // If another object took the press, it gets its release now. Clearing the handle keeps Finish
  // from sending a second one.
  if (state.pressed != event.pointerDrag) SendEvent(std::exchange(state.pressed, nullptr).Get(), PointerUp, event);
  SendEvent(event.pointerDrag.Get(), BeginDrag, event);
}

void Pointer::RightClickIfLong(ButtonState& state) {
  if (event_.pointerId == kMousePointerId || !state.clickTarget) return;
  if (Time::RealNow() - state.downTime < StandaloneInputModule::CurrentSettings().longPressTime) return;
  GameObject* target = state.clickTarget.Get();
  // The finger must still be over the object that would get the click.
  if (FindListener(event_.pointerCurrentRaycast.gameObject.Get(), PointerClick) != target) return;
  // A copy, so the press itself remains one of the left button.
  PointerEventData click = state.event;
  click.button = PointerButton::Right;
  target->Notify<IPointerClickHandler>([&](IPointerClickHandler& handler) {
    if (!handler.TakesRightClick()) return;
    // Stops both a repeat in the next frame and the left click on release. A handler that declines
    // leaves the target, so a late release still clicks.
    state.clickTarget = nullptr;
    handler.OnPointerClick(click);
  });
}

void Pointer::Release(PointerButton button) { Finish(button, true); }
void Pointer::Cancel(PointerButton button) { Finish(button, false); }

void Pointer::Finish(PointerButton button, bool completed) {
  ButtonState& state = StateOf(button);
  // Makes ending a button that is not down do nothing, and is cleared before handlers run, so they
  // cannot end it twice.
  if (!std::exchange(state.isDown, false)) return;
  // Read from the shared event, because a cancel empties the button's own raycast.
  GameObject* under = event_.pointerCurrentRaycast.gameObject.Get();
  if (!completed) state.event.pointerCurrentRaycast = {};
  SendEvent(state.pressed.Get(), PointerUp, state.event);
  // Compares listeners, not graphics, so the press may end on another child of the same button.
  if (completed && FindListener(under, PointerClick) == state.clickTarget.Get()) {
    SendEvent(state.clickTarget.Get(), PointerClick, state.event);
  }
  if (!state.event.dragging) return;
  if (completed) SendEvent(FindListener(under, Drop), Drop, state.event);
  // Follows the drop, and is sent after a cancel too, so each begun drag is ended.
  SendEvent(state.event.pointerDrag.Get(), EndDrag, state.event);
}

void Pointer::Scroll(float notches) {
  if (notches == 0) return;
  // A copy keeps the notches out of later events.
  PointerEventData event = event_;
  event.scrollDelta = notches;
  // Inside this method the plain name would mean the method itself.
  constexpr EventTriggerType kType = EventTriggerType::Scroll;
  SendEvent(FindListener(event.pointerCurrentRaycast.gameObject.Get(), kType), kType, event);
}

}  // namespace quorvel
