/*
 * Turns pointer activity over an object into ExecuteTrigger, by three routes. Collider sources
 * listen for mouse enter and exit, one source casts a ray itself when its key is released, and the
 * rest derive from PointerIgniter and receive events that need the event system, which its Start
 * requires. Clicks and holds are written once per family, with the button as a constructor
 * argument, and ForButton turns each pairing into a type of its own.
 */
#include "core/services/event_system_manager.h"
#include "core/services/pointer_ray.h"
#include "core/triggers/hold.h"
#include "core/triggers/igniter.h"
#include "core/variables/properties.h"
#include "engine/physics/collider.h"

namespace quorvel {

class IgniterMouseEnter final : public Igniter, public IMouseListener {
public:
  void OnMouseEnter() override { ExecuteTrigger(); }
};
QUORVEL_REGISTER(IgniterMouseEnter);

class IgniterMouseExit final : public Igniter, public IMouseListener {
public:
  void OnMouseExit() override { ExecuteTrigger(); }
};
QUORVEL_REGISTER(IgniterMouseExit);

/// Fires when its key is released while its own collider is the first under the pointer.
class IgniterCursorRaycast final : public Igniter {
public:
  KeyCode key = KeyCode::Mouse0;
  VariableProperty storeCollider;

  static void Describe(TypeBuilder<IgniterCursorRaycast>& type) {
    type.Field("key", &IgniterCursorRaycast::key);
    type.Field("storeCollider", &IgniterCursorRaycast::storeCollider);
  }

  void Update() override {
    // The ray is cast only in the frame of the release; in other frames there is no hit and Update
    // returns at once.
    const std::optional<RaycastHit> hit = Input::GetKeyUp(key) ? RaycastPointer() : std::nullopt;
    // Compares addresses, so it must be the very same object: a hit on a child's collider does not
    // count.
    if (!hit || &hit->collider->gameObject() != &gameObject()) return;
    storeCollider.Set(gameObject(), gameObject());
    ExecuteTrigger();
  }
};
QUORVEL_REGISTER(IgniterCursorRaycast);

/// The base of the sources that hear the interface's pointer events, on a graphic or on a collider.
class PointerIgniter : public Igniter {
public:
  // A derived class that overrides Start has to call this one, or nothing ensures that the event
  // system exists.
  void Start() override { EventSystemManager::Require(); }
};

class IgniterOnMouseEnterUI final : public PointerIgniter, public IPointerEnterHandler {
public:
  void OnPointerEnter(const PointerEventData&) override { ExecuteTrigger(); }
};
QUORVEL_REGISTER(IgniterOnMouseEnterUI);

class IgniterOnMouseExitUI final : public PointerIgniter, public IPointerExitHandler {
public:
  void OnPointerExit(const PointerEventData&) override { ExecuteTrigger(); }
};
QUORVEL_REGISTER(IgniterOnMouseExitUI);

class IgniterRaycastMousePosition final : public PointerIgniter, public IPointerClickHandler {
public:
  PointerButton mouseButton = PointerButton::Left;
  VariableProperty storeWorldPosition;

  static void Describe(TypeBuilder<IgniterRaycastMousePosition>& type) {
    type.Field("mouseButton", &IgniterRaycastMousePosition::mouseButton);
    type.Field("storeWorldPosition", &IgniterRaycastMousePosition::storeWorldPosition);
  }

  // True only when the right button is the configured one; OnPointerClick still filters the button
  // itself.
  bool TakesRightClick() const override { return mouseButton == PointerButton::Right; }
  void OnPointerClick(const PointerEventData& event) override {
    if (event.button != mouseButton) return;
    // Stored before the trigger runs, so that its items find the position of this click and not of
    // the last one.
    storeWorldPosition.Set(event.pointerCurrentRaycast.worldPosition, gameObject());
    ExecuteTrigger();
  }
};
QUORVEL_REGISTER(IgniterRaycastMousePosition);

class ClickIgniter : public PointerIgniter, public IPointerClickHandler {
public:
  enum class ClickType { SingleClick, DoubleClick };

  ClickType clickType = ClickType::SingleClick;

  static void Describe(TypeBuilder<ClickIgniter>& type) { type.Field("clickType", &ClickIgniter::clickType); }

  bool TakesRightClick() const override { return button == PointerButton::Right; }
  void OnPointerClick(const PointerEventData& event) override {
    if (event.button != button) return;
    // For a double click, a first click at 10.0 only records its time. A second at 10.3 is 0.3
    // seconds later, below 0.5, and fires; one at 10.6 is too late and becomes the new first
    // click.
    if (clickType == ClickType::SingleClick || Time::Now() - lastClickTime < kDoubleClickTime) return ExecuteTrigger();
    lastClickTime = Time::Now();
  }

protected:
  explicit ClickIgniter(PointerButton button) : button(button) {}

private:
  static constexpr float kDoubleClickTime = 0.5f;
  // Fixed by the concrete type and left out of Describe, so content cannot change it.
  const PointerButton button;
  // Far enough in the past that a click at time 0 is not taken for the second of a pair: 0 -
  // (-100) is 100 seconds.
  float lastClickTime = -100;
};
QUORVEL_REGISTER(ClickIgniter);

/// Fires once for a press on its object that lasts longer than `holdTime`.
class MouseHoldIgniter : public PointerIgniter,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerExitHandler {
public:
  enum class ReleaseType { OnMouseUp, OnTimeout };

  float holdTime = 0.5f;  ///< Seconds.
  ReleaseType execute = ReleaseType::OnMouseUp;

  static void Describe(TypeBuilder<MouseHoldIgniter>& type) {
    type.Field("holdTime", &MouseHoldIgniter::holdTime);
    type.Field("execute", &MouseHoldIgniter::execute);
  }

  void OnPointerDown(const PointerEventData& event) override {
    if (event.button == button) hold.Begin();
  }
  // Leaving the object cancels the press in both modes, so coming back with the button still down
  // does not resume it.
  void OnPointerExit(const PointerEventData&) override { hold.End(); }
  void OnPointerUp(const PointerEventData& event) override {
    if (event.button != button) return;
    // Read before End, which closes the hold. The hold is closed for short presses too, so each
    // press starts from nothing.
    const bool lasted = hold.HasLasted(holdTime);
    hold.End();
    if (lasted && execute == ReleaseType::OnMouseUp) ExecuteTrigger();
  }
  void Update() override {
    // In OnMouseUp mode a long press is left for OnPointerUp to judge. In OnTimeout mode this
    // fires while the button is still down, and a release before holdTime has already ended the
    // hold.
    if (execute != ReleaseType::OnTimeout || !hold.HasLasted(holdTime)) return;
    hold.End();
    ExecuteTrigger();
  }
  // A press under way when the source is switched off must not fire once it is switched on again.
  void OnDisable() override { hold.End(); }

protected:
  explicit MouseHoldIgniter(PointerButton button) : button(button) {}

private:
  const PointerButton button;
  Hold hold;
};
QUORVEL_REGISTER(MouseHoldIgniter);

// Supplies the button that the family's protected constructor asks for, which makes the result
// default-constructible. Each pairing is a distinct type and needs its own registration below.
template <class Family, PointerButton button>
class ForButton final : public Family {
public:
  ForButton() : Family(button) {}
};

using IgniterMouseLeftClick = ForButton<ClickIgniter, PointerButton::Left>;
using IgniterMouseMiddleClick = ForButton<ClickIgniter, PointerButton::Middle>;
using IgniterMouseRightClick = ForButton<ClickIgniter, PointerButton::Right>;
using IgniterMouseHoldLeft = ForButton<MouseHoldIgniter, PointerButton::Left>;
using IgniterMouseHoldMiddle = ForButton<MouseHoldIgniter, PointerButton::Middle>;
using IgniterMouseHoldRight = ForButton<MouseHoldIgniter, PointerButton::Right>;
QUORVEL_REGISTER(IgniterMouseLeftClick);
QUORVEL_REGISTER(IgniterMouseMiddleClick);
QUORVEL_REGISTER(IgniterMouseRightClick);
QUORVEL_REGISTER(IgniterMouseHoldLeft);
QUORVEL_REGISTER(IgniterMouseHoldMiddle);
QUORVEL_REGISTER(IgniterMouseHoldRight);

}  // namespace quorvel
