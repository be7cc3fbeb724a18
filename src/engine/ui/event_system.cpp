/*
 * Turns touches, the mouse and keys into pointer, collider and navigation events once a frame.
 * `SendEvents` serves collider listeners first, then touches, the mouse and the keys. Canvases are
 * asked what lies under a point before colliders are, so the interface covers the scene. Pointers
 * and the enabled systems and modules live in the per-run `state`, where the one enabled last is
 * in force.
 */
#include "engine/ui/event_system.h"

#include "engine/base/per_run.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas_contents.h"
#include "engine/ui/navigation.h"
#include "engine/ui/pointer.h"

namespace quorvel {
namespace {

struct Finger {
  Pointer pointer;
  // A lifted finger stays listed until the next `SendEvents`, so its last event can still be asked
  // for in the meantime.
  bool lifted = false;
};

struct EventState {
  std::vector<EventSystem*> systems;
  std::vector<StandaloneInputModule*> modules;
  Pointer mouse;
  std::vector<Finger> fingers;
  Handle<GameObject> colliderOver;
  // Where the button went down. It gets the drags and the release even after the pointer has left
  // it.
  Handle<GameObject> colliderHeld;
};

PerRun<EventState> state;

RaycastResult FindColliderAt(const Camera& camera, Vector2 screenPoint, LayerMask mask) {
  const Ray ray = camera.ScreenPointToRay(screenPoint);
  // Both masks must agree, so a collider on a layer that the camera doesn't draw isn't hit: 0b0110
  // and 0b0011 leave 0b0010.
  const auto hit = Physics::Raycast(ray, camera.farClipPlane, {mask.value & camera.cullingMask.value});
  return hit ? RaycastResult{hit->collider->gameObject(), hit->point} : RaycastResult{};
}

RaycastResult RaycastCanvases(Vector2 screenPoint) {
  const std::span roots = RootCanvases();
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
    Canvas& canvas = **root;
    const CanvasItem* item = FindItemAt(canvas, screenPoint);
    if (!item) continue;
    if (canvas.renderMode != RenderMode::WorldSpace) return {item->graphic->gameObject()};
    // The conversion has a value here, because `FindItemAt` finds an item only after the same
    // conversion has succeeded.
    return {item->graphic->gameObject(), canvas.CanvasToWorld(*canvas.ScreenToCanvas(screenPoint))};
  }
  return {};
}

Finger* FindFinger(int id) {
  for (Finger& finger : state->fingers) {
    if (finger.pointer.LastEvent().pointerId == id) return &finger;
  }
  return nullptr;
}

void FollowFinger(const Touch& touch) {
  Finger* finger = FindFinger(touch.fingerId);
  if (!finger) finger = &state->fingers.emplace_back(Finger{Pointer(touch.fingerId)});
  Pointer& pointer = finger->pointer;
  // The move comes first so that a press in the same frame lands on what is under the finger now.
  pointer.MoveTo(touch.position, EventSystem::Raycast(touch.position));
  if (touch.phase == TouchPhase::Began) pointer.Press(PointerButton::Left);
  pointer.Hold(PointerButton::Left);
  if (touch.phase == TouchPhase::Ended) pointer.Release(PointerButton::Left);
  if (touch.phase == TouchPhase::Canceled) pointer.Cancel(PointerButton::Left);
  finger->lifted = !touch.IsDown();
  if (finger->lifted) pointer.Lift();
}

bool MouseIsInUse() { return !Input::IsMobile() && Input::Touches().empty(); }

void FollowMouse() {
  Pointer& mouse = state->mouse;
  // A finger drives the mouse's position and button too, and must not click twice.
  const bool inUse = MouseIsInUse();
  mouse.MoveTo(Input::MousePosition(), inUse ? EventSystem::Raycast(Input::MousePosition()) : RaycastResult{});
  for (const PointerButton button : {PointerButton::Left, PointerButton::Right, PointerButton::Middle}) {
    if (inUse && Input::GetMouseButtonDown(static_cast<int>(button))) mouse.Press(button);
    // Holding and releasing don't depend on `inUse`, so a button pressed before a touch began is
    // still let go. `Release` runs on every frame with the button up, not only on the change.
    mouse.Hold(button);
    if (!Input::GetMouseButton(static_cast<int>(button))) mouse.Release(button);
  }
  mouse.Scroll(Input::MouseWheel());
}

void Tell(const Handle<GameObject>& object, void (IMouseListener::*call)()) {
  if (object) object->Notify<IMouseListener>([call](IMouseListener& listener) { (listener.*call)(); });
}

void FollowMouseOverColliders() {
  Handle<GameObject> over;
  const Camera* camera = Camera::Main();
  // On a mobile device the pointer exists only during a touch; otherwise the last position would
  // go on hovering.
  const bool hasPointer = !Input::IsMobile() || !Input::Touches().empty();
  if (camera && hasPointer && !FindGraphicAt(Input::MousePosition())) {
    over = FindColliderAt(*camera, Input::MousePosition(), kDefaultRaycastLayers).gameObject;
  }
  // The new object is stored before listeners are told, and the old one hears its exit before the
  // new one hears its enter. An empty handle on either side is passed over by `Tell`.
  if (over != state->colliderOver) {
    Tell(std::exchange(state->colliderOver, over), &IMouseListener::OnMouseExit);
    Tell(over, &IMouseListener::OnMouseEnter);
  }
  Tell(over, &IMouseListener::OnMouseOver);
  if (Input::GetMouseButtonDown(0)) {
    // A press on nothing stores an empty handle, so sliding onto a collider later starts no drag
    // there.
    Tell(state->colliderHeld = over, &IMouseListener::OnMouseDown);
  } else if (Input::GetMouseButton(0)) {
    Tell(state->colliderHeld, &IMouseListener::OnMouseDrag);
  } else {
    // The exchange clears the handle, so the release is told once although this branch runs on
    // each frame with the button up.
    Tell(std::exchange(state->colliderHeld, nullptr), &IMouseListener::OnMouseUp);
  }
}

void SendEvents() {
  std::erase_if(state->fingers, [](const Finger& finger) { return finger.lifted; });
  FollowMouseOverColliders();
  for (const Touch& touch : Input::Touches()) FollowFinger(touch);
  FollowMouse();
  NavigateByKeys();
}

const FrameHook kEventHook(FramePhase::Pointer, &SendEvents);

}  // namespace

GameObject* FindGraphicAt(Vector2 screenPoint) { return RaycastCanvases(screenPoint).gameObject.Get(); }

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
  type.Field("firstSelected", &EventSystem::firstSelected);
  type.Field("sendNavigationEvents", &EventSystem::sendNavigationEvents);
}

EventSystem* EventSystem::Current() { return state->systems.empty() ? nullptr : state->systems.back(); }

RaycastResult EventSystem::Raycast(Vector2 screenPoint) {
  RaycastResult result = RaycastCanvases(screenPoint);
  for (const Camera* camera : Camera::All()) {
    // After the first hit no raycaster is looked up, so the order of `Camera::All` decides between
    // cameras, not the distance of the colliders.
    const auto* raycaster = result.gameObject ? nullptr : FindEnabled<PhysicsRaycaster>(camera->gameObject());
    if (raycaster) result = FindColliderAt(*camera, screenPoint, raycaster->eventMask);
  }
  return result;
}

void EventSystem::OnEnable() { state->systems.push_back(this); }
void EventSystem::OnDisable() { std::erase(state->systems, this); }

void EventSystem::Start() {
  if (firstSelected) Select(firstSelected.Get());
}

void StandaloneInputModule::Describe(TypeBuilder<StandaloneInputModule>& type) {
  type.Field("dragThreshold", &StandaloneInputModule::dragThreshold);
  type.Field("longPressTime", &StandaloneInputModule::longPressTime);
}

StandaloneInputModule::Settings StandaloneInputModule::CurrentSettings() {
  if (state->modules.empty()) return {};
  return {state->modules.back()->dragThreshold, state->modules.back()->longPressTime};
}

// A negative id means the mouse, or the first listed finger while touches have taken over from it.
// Other ids must match a listed finger, or the result is null. A finger's event lies in
// `state->fingers`, whose storage can move when a finger is added or dropped, so the pointer
// shouldn't be kept across frames.
const PointerEventData* StandaloneInputModule::LastPointerEvent(int pointerId) {
  if (pointerId < 0 && (MouseIsInUse() || state->fingers.empty())) return &state->mouse.LastEvent();
  const Finger* finger = pointerId < 0 ? &state->fingers.front() : FindFinger(pointerId);
  return finger ? &finger->pointer.LastEvent() : nullptr;
}

void StandaloneInputModule::OnEnable() { state->modules.push_back(this); }
void StandaloneInputModule::OnDisable() { std::erase(state->modules, this); }

void PhysicsRaycaster::Describe(TypeBuilder<PhysicsRaycaster>& type) {
  type.Field("eventMask", &PhysicsRaycaster::eventMask);
}

QUORVEL_REGISTER(EventSystem);
QUORVEL_REGISTER(StandaloneInputModule);
QUORVEL_REGISTER(PhysicsRaycaster);

}  // namespace quorvel
