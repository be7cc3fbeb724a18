/*
 * Sets up pointer input for the interface and answers what lies under a pointer. Creating the
 * service replaces an event system found in the scene with its own, and from then on a scene load
 * sees to it that a camera is hooked and can raycast. Pointer queries go through the input module
 * to the pointer's last event. Canvases that are not overlays look to the same camera hook when
 * they wake.
 */
#include "core/services/event_system_manager.h"

#include "core/services/database_general.h"
#include "core/services/hooks.h"
#include "engine/content/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace quorvel {

Handle<GameObject> QuorvelStandaloneInputModule::GameObjectUnderPointer(int pointerId) const {
  const PointerEventData* event = LastPointerEvent(pointerId);
  return event ? event->pointerCurrentRaycast.gameObject : nullptr;
}
QUORVEL_REGISTER(QuorvelStandaloneInputModule);

void EventSystemManager::OnCreate() {
  // The old ones go before the new ones are added, since a later search could find the service's
  // own.
  Destroy(FindComponent<StandaloneInputModule>());
  Destroy(FindComponent<EventSystem>());
  gameObject().AddComponent<EventSystem>();
  inputModule_ = gameObject().AddComponent<QuorvelStandaloneInputModule>();
  Scenes::OnLoaded().Listen(*this, [] { SetUpCamera(); });
}

void EventSystemManager::SetUpCamera() {
  // A hook already there wins, then the object tagged MainCamera, then whichever camera is found;
  // with none, no raycaster is added.
  if (!HookCamera::Instance()) {
    if (const Handle<GameObject> main = FindWithTag("MainCamera")) {
      main->AddComponent<HookCamera>();
    } else if (const Handle<Camera> any = FindComponent<Camera>()) {
      any->gameObject().AddComponent<HookCamera>();
    }
  }
  if (const Handle<GameObject> camera = HookCamera::GetGameObject()) camera->GetOrAddComponent<PhysicsRaycaster>();
}

Handle<GameObject> EventSystemManager::GetPointerGameObject(int pointerId) const {
  return inputModule_ ? inputModule_->GameObjectUnderPointer(pointerId) : nullptr;
}

bool EventSystemManager::IsPointerOverUI(int pointerId) const {
  const Handle<GameObject> object = GetPointerGameObject(pointerId);
  // The camera's raycaster can report scene objects as well, so a hit alone is not enough:
  // interface objects are told by their RectTransform.
  return object && object->GetComponent<RectTransform>();
}
QUORVEL_REGISTER(EventSystemManager);

/// Gives the canvas beside it the render mode of the general settings.
class CanvasRenderMode final : public Component {
public:
  void Awake() override {
    using Space = DatabaseGeneral::GENERAL_SCREEN_SPACE;
    const Handle<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas) return;
    const Space space = DatabaseGeneral::Load()->generalRenderMode;
    canvas->renderMode = space == Space::ScreenSpaceOverlay  ? RenderMode::ScreenSpaceOverlay
                         : space == Space::ScreenSpaceCamera ? RenderMode::ScreenSpaceCamera
                                                             : RenderMode::WorldSpace;
    // An overlay canvas draws without a camera; the other two modes use one.
    if (space == Space::ScreenSpaceOverlay) return;
    canvas->worldCamera = HookCamera::Instance() ? HookCamera::Get<Camera>() : Camera::Main();
  }
};
QUORVEL_REGISTER(CanvasRenderMode);

}  // namespace quorvel
