#pragma once

#include "engine/math/vector.h"
#include "engine/scene/game_object.h"

namespace quorvel {

/// The mouse's pointer id. A finger's is its own id.
constexpr int kMousePointerId = -1;

enum class PointerButton { Left, Right, Middle };

struct RaycastResult {
  Handle<GameObject> gameObject;
  Vector3 worldPosition;  ///< Zero on a screen canvas.
};

struct PointerEventData {
  int pointerId = kMousePointerId;
  PointerButton button = PointerButton::Left;
  Vector2 position;  ///< Pixels from the screen's lower left.
  Vector2 delta;     ///< Pixels since the last event of the kind.
  Vector2 pressPosition;
  float scrollDelta = 0;  ///< Notches of the wheel, positive away from the player.
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Handle<GameObject> pointerDrag;  ///< The object whose handlers this press drags.
  bool dragging = false;
};

// An event goes to the enabled handlers of the nearest object, from the one under the pointer upwards, that has any.
// Entering and leaving go to every object on that way. They reach colliders too, through a `PhysicsRaycaster`.

struct IPointerEnterHandler {
  virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

struct IPointerExitHandler {
  virtual void OnPointerExit(const PointerEventData& event) = 0;
};

struct IPointerDownHandler {
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};

/// Goes to the object that took the press, wherever the pointer is by then.
struct IPointerUpHandler {
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};

struct IPointerClickHandler {
  virtual void OnPointerClick(const PointerEventData& event) = 0;

  /// Return true to have a finger's long press arrive as a click of the right button, in place of the left one's.
  virtual bool TakesRightClick() const { return false; }
};

struct IBeginDragHandler {
  virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

struct IDragHandler {
  virtual void OnDrag(const PointerEventData& event) = 0;

  /// Return false to be dragged from the first pixel, as a stick or a slider is.
  virtual bool UsesDragThreshold() const { return true; }
};

struct IEndDragHandler {
  virtual void OnEndDrag(const PointerEventData& event) = 0;
};

/// Goes to what lies under the pointer when a drag ends.
struct IDropHandler {
  virtual void OnDrop(const PointerEventData& event) = 0;
};

struct IScrollHandler {
  virtual void OnScroll(const PointerEventData& event) = 0;
};

/// The Return key, on the selected object.
struct ISubmitHandler {
  virtual void OnSubmit(const PointerEventData& event) = 0;
};

/// For a component beside the collider that the main camera sees under the mouse, or under the first finger. It needs
/// no raycaster. The interface shields the collider.
struct IMouseListener {
  virtual void OnMouseEnter() {}
  virtual void OnMouseOver() {}
  virtual void OnMouseExit() {}
  virtual void OnMouseDown() {}
  /// Each frame while the button that went down on it is held.
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
};

}  // namespace quorvel
