#include "engine/input/input_queue.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace quorvel {
namespace {

/// Keeps its object inactive on the other platform: touch controls on a desktop, key hints on a phone.
class PlatformOnly final : public Component {
public:
  Platform platform = Platform::Mobile;

  static void Describe(TypeBuilder<PlatformOnly>& type) { type.Field("platform", &PlatformOnly::platform); }

  void LateUpdate() override {
    if (Input::GetPlatform() != platform) gameObject().SetActive(false);
  }
};

/// Where the label beside it names a key, it names the one that the player has bound in its place.
class BoundKeyLabel final : public Component {
public:
  void Start() override {
    TryStep(*this, [&] {
      const std::string& label = GetComponent<Text>()->text;
      for (const EnumMember& key : EnumMembers<KeyCode>()) {
        if (key.name == label) authored_ = shown_ = static_cast<KeyCode>(key.value);
      }
    });
  }

  void Update() override {
    const KeyCode bound = Input::BoundKey(authored_);
    if (std::exchange(shown_, bound) != bound) TryStep(*this, [&] { GetComponent<Text>()->text = ToText(bound); });
  }

private:
  KeyCode authored_ = KeyCode::None;
  KeyCode shown_ = KeyCode::None;
};

/// While a pointer presses it, a key is held, an axis has a value, or both.
class OnScreenButton final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
  KeyCode key = KeyCode::None;
  std::string axis;
  float axisValue = 1;

  static void Describe(TypeBuilder<OnScreenButton>& type) {
    type.Field("key", &OnScreenButton::key);
    type.Field("axis", &OnScreenButton::axis);
    type.Field("axisValue", &OnScreenButton::axisValue);
  }

  void OnPointerDown(const PointerEventData&) override {
    if (pointers_++ == 0) Hold(true);
  }

  void OnPointerUp(const PointerEventData&) override {
    if (pointers_ > 0 && --pointers_ == 0) Hold(false);
  }

  void OnDisable() override {
    if (std::exchange(pointers_, 0) > 0) Hold(false);
  }

private:
  void Hold(bool held) {
    if (key != KeyCode::None) InputQueue::SetVirtualKey(key, held);
    if (!axis.empty()) InputQueue::SetVirtualAxis(axis, held ? axisValue : 0);
  }

  int pointers_ = 0;
};

/// Sets two axes by how far from its rectangle's centre a pointer presses.
class OnScreenStick final : public UIBehaviour,
                            public IPointerDownHandler,
                            public IDragHandler,
                            public IPointerUpHandler {
public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  Handle<RectTransform> knob;  ///< Anchored at the centre.

  static void Describe(TypeBuilder<OnScreenStick>& type) {
    type.Field("horizontalAxis", &OnScreenStick::horizontalAxis);
    type.Field("verticalAxis", &OnScreenStick::verticalAxis);
    type.Field("knob", &OnScreenStick::knob);
  }

  void OnPointerDown(const PointerEventData& event) override { OnDrag(event); }
  void OnPointerUp(const PointerEventData&) override { Deflect({}); }
  void OnDisable() override { Deflect({}); }

  /// A thumb that has stayed down while it was hidden takes it up again.
  void OnEnable() override {
    for (const Touch& touch : Input::Touches()) {
      const PointerEventData* event = StandaloneInputModule::LastPointerEvent(touch.fingerId);
      if (touch.IsDown() && event && event->pointerPressRaycast.gameObject == &gameObject()) OnDrag(*event);
    }
  }

  bool UsesDragThreshold() const override { return false; }

  void OnDrag(const PointerEventData& event) override {
    const Rect& area = GetRectTransform().LocalRect();
    const std::optional<Vector2> point = GetRectTransform().ScreenToLocal(event.position);
    reach_ = area.Size() / 3.f;
    if (point && area.width > 0 && area.height > 0)
      Deflect(ClampLength((*point - area.Center()) / area.Size() * 2.f, 1));
  }

private:
  void Deflect(Vector2 deflection) {
    if (std::exchange(deflection_, deflection) == deflection) return;
    InputQueue::SetVirtualAxis(horizontalAxis, deflection.x);
    InputQueue::SetVirtualAxis(verticalAxis, deflection.y);
    if (knob) knob->offset = deflection * reach_;
  }

  Vector2 deflection_;
  Vector2 reach_;  ///< Of the knob, in units.
};

}  // namespace

QUORVEL_REGISTER(PlatformOnly);
QUORVEL_REGISTER(BoundKeyLabel);
QUORVEL_REGISTER(OnScreenButton);
QUORVEL_REGISTER(OnScreenStick);

}  // namespace quorvel
