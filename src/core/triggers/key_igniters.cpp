/*
 * Polls the input in Update and calls ExecuteTrigger in a frame in which a key or mouse button
 * meets its condition. The plain key sources get their test as a template argument, while the
 * mouse sources pass theirs to FireIf at run time. Sources that wait for a long press time it with
 * a Hold. The hover sources look at the input only between OnMouseEnter and OnMouseExit, which set
 * the flag that Update reads.
 */
#include "core/triggers/hold.h"
#include "core/triggers/igniter.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_events.h"

namespace quorvel {

/// Fires in each frame in which `test` holds for its key.
template <bool (*test)(KeyCode)>
class KeyIgniter : public Igniter {
public:
  KeyCode keyCode = KeyCode::Space;

  void Update() override {
    if (test(keyCode)) ExecuteTrigger();
  }
};

class IgniterKeyDown final : public KeyIgniter<Input::GetKeyDown> {
public:
  static void Describe(TypeBuilder<IgniterKeyDown>& type) { type.Field("keyCode", &IgniterKeyDown::keyCode); }
};
QUORVEL_REGISTER(IgniterKeyDown);

class IgniterKeyUp final : public KeyIgniter<Input::GetKeyUp> {
public:
  static void Describe(TypeBuilder<IgniterKeyUp>& type) { type.Field("keyCode", &IgniterKeyUp::keyCode); }
};
QUORVEL_REGISTER(IgniterKeyUp);

class IgniterWhileKeyDown final : public KeyIgniter<Input::GetKey> {
public:
  // Content stores this key under "key", while the two sources above use "keyCode".
  static void Describe(TypeBuilder<IgniterWhileKeyDown>& type) { type.Field("key", &IgniterWhileKeyDown::keyCode); }
};
QUORVEL_REGISTER(IgniterWhileKeyDown);

/// Reads its button as a key code, so on-screen controls and bindings reach it.
class MouseButtonIgniter : public Igniter {
public:
  // FireIf casts these numbers straight to KeyCode, so they have to stay equal to the key codes
  // meant: 323, 324 and 325.
  enum class MouseButton { Left = 323, Right, Middle };
  // The value of the last enumerator, Middle, so it has to change along with the list above.
  friend constexpr int EnumLimit(MouseButton) { return 325; }

  MouseButton mouseButton = MouseButton::Left;

  static void Describe(TypeBuilder<MouseButtonIgniter>& type) {
    type.Field("mouseButton", &MouseButtonIgniter::mouseButton);
  }

protected:
  MouseButtonIgniter() = default;

  void FireIf(bool (*test)(KeyCode)) {
    if (test(static_cast<KeyCode>(mouseButton))) ExecuteTrigger();
  }
};
QUORVEL_REGISTER(MouseButtonIgniter);

class IgniterMouseDown final : public MouseButtonIgniter {
public:
  void Update() override { FireIf(Input::GetKeyDown); }
};
QUORVEL_REGISTER(IgniterMouseDown);

class IgniterMouseUp final : public MouseButtonIgniter {
public:
  void Update() override { FireIf(Input::GetKeyUp); }
};
QUORVEL_REGISTER(IgniterMouseUp);

class IgniterWhileMouseDown final : public MouseButtonIgniter {
public:
  void Update() override { FireIf(Input::GetKey); }
};
QUORVEL_REGISTER(IgniterWhileMouseDown);

/// Fires once for a press that lasts longer than `holdTime`.
class IgniterKeyHold : public Igniter {
public:
  enum class ReleaseType { OnKeyUp, OnTimeout };

  KeyCode keyCode = KeyCode::Space;
  float holdTime = 0.5f;  ///< Seconds.
  ReleaseType execute = ReleaseType::OnKeyUp;

  static void Describe(TypeBuilder<IgniterKeyHold>& type) {
    type.Field("keyCode", &IgniterKeyHold::keyCode);
    type.Field("holdTime", &IgniterKeyHold::holdTime);
    type.Field("execute", &IgniterKeyHold::execute);
  }

  void Update() override {
    // For a timeout the key must still be down; otherwise the moment is the frame of its release.
    // With a holdTime of 0.5, a release after 0.3 seconds fires in neither mode.
    const bool isItsMoment = execute == ReleaseType::OnTimeout ? Input::GetKey(keyCode) : Input::GetKeyUp(keyCode);
    if (hold.HasLasted(holdTime) && isItsMoment) {
      // Ended before the trigger runs, so that a key kept down past its timeout does not fire
      // again in the next frame.
      hold.End();
      ExecuteTrigger();
    }
    if (Input::GetKeyDown(keyCode)) hold.Begin();
    // Has to come after the check above, which on a release still needs the running hold.
    if (Input::GetKeyUp(keyCode)) hold.End();
  }

protected:
  Hold hold;
};
QUORVEL_REGISTER(IgniterKeyHold);

/// The same, while the pointer stays over the object's collider.
class IgniterHoverHoldKey final : public IgniterKeyHold, public IMouseListener {
public:
  IgniterHoverHoldKey() { keyCode = KeyCode::E; }

  void OnMouseEnter() override { isMouseOver = true; }
  void OnMouseExit() override {
    isMouseOver = false;
    // While the pointer is away, Update does not reach the base and would miss a release, so
    // without this an old press could still count on return.
    hold.End();
  }
  void Update() override {
    if (isMouseOver) IgniterKeyHold::Update();
  }

private:
  bool isMouseOver = false;
};
QUORVEL_REGISTER(IgniterHoverHoldKey);

class IgniterHoverPressKey final : public Igniter, public IMouseListener {
public:
  KeyCode keyCode = KeyCode::E;

  static void Describe(TypeBuilder<IgniterHoverPressKey>& type) {
    type.Field("keyCode", &IgniterHoverPressKey::keyCode);
  }

  void OnMouseEnter() override { isMouseOver = true; }
  void OnMouseExit() override { isMouseOver = false; }
  void Update() override {
    if (isMouseOver && Input::GetKeyDown(keyCode)) ExecuteTrigger();
  }

private:
  bool isMouseOver = false;
};
QUORVEL_REGISTER(IgniterHoverPressKey);

}  // namespace quorvel
