#pragma once

#include <array>
#include <vector>

#include "engine/ui/pointer_events.h"

namespace quorvel {

/// The mouse or one finger: turns where it is and what it holds down into events.
class Pointer {
public:
  Pointer() = default;
  explicit Pointer(int id) { event_.pointerId = id; }

  const PointerEventData& LastEvent() const { return event_; }

  /// Call once a frame, before the rest.
  void MoveTo(Vector2 position, const RaycastResult& under);
  void Press(PointerButton button);
  /// Call in each frame in which the button is down, and before its release.
  void Hold(PointerButton button);
  void Release(PointerButton button);
  /// A release that neither clicks nor drops.
  void Cancel(PointerButton button);
  void Scroll(float notches);
  /// Leaves whatever it is over.
  void Lift() { Hover(nullptr); }

private:
  struct ButtonState {
    bool isDown = false;
    float downTime = 0;
    PointerEventData event;
    Handle<GameObject> pressed;      ///< Gets the release.
    Handle<GameObject> clickTarget;  ///< Cleared once the press has turned into something else.
  };

  /// The button's state, with its event brought up to date.
  ButtonState& StateOf(PointerButton button);
  void Hover(GameObject* object);
  void BeginDragIfFar(ButtonState& state);
  void RightClickIfLong(ButtonState& state);
  void Finish(PointerButton button, bool completed);

  PointerEventData event_;
  std::array<ButtonState, 3> buttons_;
  std::vector<Handle<GameObject>> hovered_;  ///< The object under it, and its ancestors.
  std::vector<Handle<GameObject>> wasHovered_;
};

}  // namespace quorvel
