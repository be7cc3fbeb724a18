/*
 * Moves one selection, kept per run, between controls by pointer or by keys. A press goes to the
 * nearest selectable above it, or clears the selection. In a key frame the selected input field
 * reads first, then the controls in sight are gathered afresh, and the selected one among them is
 * submitted, left by Tab or moved from by an arrow. Both paths write the shared flag that tells
 * whether keys are in use.
 */
#include "engine/ui/navigation.h"

#include "engine/base/per_run.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_contents.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/window/screen.h"

namespace quorvel {
namespace {

struct Selection {
  Handle<GameObject> object;
  bool usingKeys = false;
};

PerRun<Selection> selection;

constexpr std::pair<KeyCode, Vector2> kArrows[] = {{KeyCode::LeftArrow, {-1, 0}},
                                                   {KeyCode::RightArrow, {1, 0}},
                                                   {KeyCode::UpArrow, {0, 1}},
                                                   {KeyCode::DownArrow, {0, -1}}};

/// Whether the player can see the item, if need be after scrolling: controls under a dialog or faded out are not.
bool IsInSight(const CanvasItem& item, Canvas& canvas, const Selectable& control) {
  if (item.alpha <= 0 || !item.blocksRaycasts) return false;
  Vector2 point = item.toCanvas.Apply(item.rect.Center());
  const GameObject* expected = &control.gameObject();
  // A centre that is clipped away may still be scrolled into view. The test then moves to the
  // middle of the clip area, and the scroller has to be in front there instead of the control.
  if (item.clip && !item.clip->Contains(point)) {
    const auto* scroller = FindEnabledAbove<ScrollRect>(expected);
    if (!scroller) return false;
    expected = &scroller->gameObject();
    point = item.clip->Center();
  }
  point = canvas.CanvasToScreen(point);
  if (!RectBetween({}, Screen::Size()).Contains(point)) return false;
  const GameObject* front = FindGraphicAt(point);
  // The front graphic may sit lower in the hierarchy, as a label on a button does.
  return front && front->transform().IsChildOf(expected->transform());
}

/// The controls that the keys can reach, in drawing order.
std::vector<Selectable*> ReachableControls() {
  const std::span roots = RootCanvases();
  std::vector<Selectable*> controls;
  // Walks a copy, so a change to the list of roots during the loop cannot upset the iteration.
  for (Canvas* canvas : std::vector(roots.begin(), roots.end())) {
    for (const CanvasItem& item : canvas->Contents().items) {
      Selectable* control = item.graphic ? FindEnabledAbove<Selectable>(&item.graphic->gameObject()) : nullptr;
      if (!control || !control->navigable || !control->IsInteractable()) continue;
      // A control with several graphics comes up once for each. It enters at the first one in
      // sight, so a hidden background does not rule it out.
      if (std::find(controls.begin(), controls.end(), control) != controls.end()) continue;
      if (IsInSight(item, *canvas, *control)) controls.push_back(control);
    }
  }
  return controls;
}

/// Favours what lies straight ahead over what is nearer but off to the side.
Selectable* FindNeighbour(const std::vector<Selectable*>& controls, const Selectable& from, Vector2 direction) {
  constexpr float kSidewaysCost = 2;
  const Rect here = from.GetRectTransform().ScreenRect();
  // The direction lies along one axis, so these two pick out the coordinate along it and the one
  // across it.
  const Vector2 ahead = glm::abs(direction), aside = 1.f - ahead;
  Selectable* best = nullptr;
  float bestCost = kInfinity;
  for (Selectable* control : controls) {
    const Rect there = control->GetRectTransform().ScreenRect();
    const Vector2 way = there.Center() - here.Center();
    // Space between the edges on each axis, negative where they overlap: two controls 100 wide
    // with centres 120 apart leave 20.
    const Vector2 gap = glm::abs(way) - (here.Size() + there.Size()) / 2.f;
    // Skips what is not ahead, and what overlaps by more than a quarter of this control's length
    // that way: 25 for a length of 100.
    if (Dot(way, direction) <= 0 || Dot(gap, ahead) < -Dot(here.Size(), ahead) / 4) continue;
    // Going right from a control 100 wide, one that lies 30 above its row pays 2 * (30 + 100) =
    // 260 extra, so one in the row wins even when it is much farther away.
    const float detour = Dot(gap, aside) > 0 ? kSidewaysCost * (Dot(gap, aside) + Dot(here.Size(), ahead)) : 0;
    // The small last term decides between equals by how well the centres line up.
    const float cost = Dot(gap, ahead) + detour + 0.01f * std::abs(Dot(way, aside));
    if (cost < bestCost) {
      best = control;
      bestCost = cost;
    }
  }
  return best;
}

void SelectByKey(Selectable* control) {
  // Null stands for no neighbour, or for a submit with nothing to receive it. The selection stays
  // as it was.
  if (!control) return;
  control->Select();
  if (auto* scroller = FindEnabledAbove<ScrollRect>(&control->gameObject()))
    scroller->Reveal(control->GetRectTransform());
}

}  // namespace

GameObject* EventSystem::Selected() {
  // An inactive object reads as no selection, but its handle is kept, so it counts again once it
  // is active.
  GameObject* object = selection->object.Get();
  return object && object->ActiveInHierarchy() ? object : nullptr;
}

void EventSystem::Select(GameObject* object) {
  GameObject* previous = selection->object.Get();
  if (object == previous) return;
  // Stored before any event goes out, so handlers that ask for the selection get the new one.
  selection->object = object;
  if (previous) previous->Notify<Selectable>([](Selectable& control) { control.OnDeselect(); });
  SendEvent(previous, EventTriggerType::Deselect);
  // A deselect handler may have selected something else. That inner call has sent its own events,
  // and this one would be out of date.
  if (selection->object.Get() == object) SendEvent(object, EventTriggerType::Select);
}

bool EventSystem::IsUsingKeys() { return selection->usingKeys; }

void SelectByPointer(GameObject* pressed) {
  selection->usingKeys = false;
  const auto* control = FindEnabledAbove<Selectable>(pressed);
  EventSystem::Select(control && control->navigable && control->IsInteractable() ? &control->gameObject() : nullptr);
}

void NavigateByKeys() {
  if (GameObject* selected = EventSystem::Selected()) {
    selected->Notify<InputField>([](InputField& field) { field.ReadKeys(); });
  }
  // Comes after the input field has read its keys, so switching navigation off does not stop
  // typing.
  if (EventSystem::Current() && !EventSystem::Current()->sendNavigationEvents) return;

  Vector2 direction;
  for (const auto& [key, way] : kArrows) {
    // The last match wins and directions are not added up: Right and Up together give Up.
    // FindNeighbour needs a single axis.
    if (Input::GetDeviceKeyRepeat(key)) direction = way;
  }
  const bool tab = Input::GetDeviceKeyRepeat(KeyCode::Tab);
  const bool submit = Input::GetDeviceKeyDown(KeyCode::Return) || Input::GetDeviceKeyDown(KeyCode::KeypadEnter);
  if (!tab && !submit && direction == Vector2(0)) return;

  const std::vector<Selectable*> controls = ReachableControls();
  if (controls.empty()) return;
  selection->usingKeys = true;
  const auto current = std::find_if(controls.begin(), controls.end(), [](Selectable* it) { return it->IsSelected(); });
  // With no reachable selection, Tab or an arrow takes the first control, while Return selects
  // nothing.
  if (current == controls.end()) return SelectByKey(submit ? nullptr : controls.front());
  if (submit) return SendEvent(EventSystem::Selected(), EventTriggerType::Submit);
  if (tab) {
    const bool back = Input::GetDeviceKey(KeyCode::LeftShift) || Input::GetDeviceKey(KeyCode::RightShift);
    // Going back adds the count less one, since the unsigned index must not drop below zero: from
    // 0 of 5 controls, (0 + 4) % 5 = 4.
    return SelectByKey(controls[(current - controls.begin() + (back ? controls.size() - 1 : 1)) % controls.size()]);
  }
  // The control is asked first. If it uses the move itself, the selection stays.
  if (!(*current)->OnMove(direction)) SelectByKey(FindNeighbour(controls, **current, direction));
}

}  // namespace quorvel
