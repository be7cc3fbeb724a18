/*
 * Fits the interface to the platform and the key bindings. Objects meant for another platform are
 * switched off, touch controls write virtual keys and axes to the input queue, and labels name the
 * keys that are bound now. Button and stick let go when disabled, so a hidden control holds
 * nothing down. A label's text is split into pieces when someone else has changed it, and put
 * together again when a binding differs from what it shows.
 */
#include <cctype>

#include "engine/input/input_queue.h"
#include "engine/ui/bound_key_label.h"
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
    // Checked at each late update instead of once, so an object that is activated again is
    // switched off again.
    if (Input::GetPlatform() != platform) gameObject().SetActive(false);
  }
};

/// A mouse button by the words that a hint uses for it, or else a key by its member's name.
KeyCode KeyNamed(std::string_view words) {
  constexpr std::pair<std::string_view, KeyCode> kButtons[] = {
      {"left button", KeyCode::Mouse0}, {"right button", KeyCode::Mouse1}, {"middle button", KeyCode::Mouse2}};
  // The match is exact, case included: "left button" is found, "Left button" is not.
  for (const auto& [name, key] : kButtons) {
    if (words == name) return key;
  }
  for (const EnumMember& key : EnumMembers<KeyCode>()) {
    if (key.name == words && key.value != static_cast<int>(KeyCode::None)) return static_cast<KeyCode>(key.value);
  }
  return KeyCode::None;
}

/// A key in place of a mouse button is called one, so that "the left button" becomes "the F key".
std::string HintNameOf(KeyCode key, KeyCode authored) {
  if (IsMouseButton(key) && key <= KeyCode::Mouse2) {
    // Indexed by the distance from Mouse0, so the order must follow the key codes: Mouse1 gives 1,
    // "right".
    constexpr std::string_view kSides[] = {"left", "right", "middle"};
    return fmt::format("{} button", kSides[static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0)]);
  }
  // Only a mouse button's words include the noun. In "the F key" just the F is replaced, so adding
  // "key" there would double it.
  return IsMouseButton(authored) ? fmt::format("{} key", ToText(key)) : ToText(key);
}

// The cast is needed because isalnum is undefined for negative values, which a plain char can have
// in text beyond ASCII.
bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)); }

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
    // Counts pointers, so with two fingers on the button only the first presses, and the last to
    // leave releases.
    if (pointers_++ == 0) Hold(true);
  }

  void OnPointerUp(const PointerEventData&) override {
    // A release can arrive after OnDisable has reset the count. Going to -1 would keep the next
    // press from counting as the first.
    if (pointers_ > 0 && --pointers_ == 0) Hold(false);
  }

  void OnDisable() override {
    // Lets go for the fingers still down, and only if there are some.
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
  // Any pointer's release centres the stick, even if another still presses it.
  void OnPointerUp(const PointerEventData&) override { Deflect({}); }
  void OnDisable() override { Deflect({}); }

  /// A thumb that has stayed down while it was hidden takes it up again.
  void OnEnable() override {
    // Disabling has centred the stick, and a finger at rest sends no drag event, so its last event
    // is replayed here. Only a finger whose press began on this very object counts.
    for (const Touch& touch : Input::Touches()) {
      const PointerEventData* event = StandaloneInputModule::LastPointerEvent(touch.fingerId);
      if (touch.IsDown() && event && event->pointerPressRaycast.gameObject == &gameObject()) OnDrag(*event);
    }
  }

  // Pointer then starts the drag at the first movement, so small deflections arrive too.
  bool UsesDragThreshold() const override { return false; }

  void OnDrag(const PointerEventData& event) override {
    const Rect& area = GetRectTransform().LocalRect();
    const std::optional<Vector2> point = GetRectTransform().ScreenToLocal(event.position);
    // The knob travels a third of the size at most: 50 units on a stick 150 wide. Set before
    // Deflect, which uses it.
    reach_ = area.Size() / 3.f;
    // The distance from the centre is measured in half sizes: 50 units right on a width of 200
    // gives 0.5. Past a length of 1 it is shortened, diagonals included. The size check keeps the
    // division from zero.
    if (point && area.width > 0 && area.height > 0)
      Deflect(ClampLength((*point - area.Center()) / area.Size() * 2.f, 1));
  }

private:
  void Deflect(Vector2 deflection) {
    // An unchanged deflection writes nothing, so disabling a centred stick leaves the axes alone.
    if (std::exchange(deflection_, deflection) == deflection) return;
    InputQueue::SetVirtualAxis(horizontalAxis, deflection.x);
    InputQueue::SetVirtualAxis(verticalAxis, deflection.y);
    if (knob) knob->offset = deflection * reach_;
  }

  Vector2 deflection_;
  Vector2 reach_;  ///< Of the knob, in units.
};

}  // namespace

void BoundKeyLabel::Update() {
  TryStep(*this, [&] { Show(*GetComponent<Text>()); });
}

const std::string& BoundKeyLabel::Written(const Text& label) const {
  // A text that differs from the one last shown was set from outside and not yet read, so it is
  // itself the authored one.
  return label.text == shown_ ? written_ : label.text;
}

void BoundKeyLabel::Show(Text& label) {
  // Someone has set a new text, which becomes the source. Otherwise the pieces stand, since the
  // label now holds bound names instead of the authored ones.
  if (label.text != shown_) Read(label.text);
  bool changed = false;
  for (Piece& piece : pieces_) {
    const KeyCode bound = piece.key == KeyCode::None ? KeyCode::None : Input::BoundKey(piece.key);
    // The exchange has to run for every piece, so the loop does not stop at the first change. A
    // fresh piece shows its authored key, so default bindings leave the text untouched.
    changed |= std::exchange(piece.shown, bound) != bound;
  }
  if (!changed) return;
  std::string text;
  for (const Piece& piece : pieces_) {
    // An unchanged binding keeps the authored words.
    if (piece.shown == piece.key) {
      text += piece.text;
    } else {
      // A key cap has room for the bare name. In a sentence, "left button" bound to F becomes "F
      // key".
      text += isKeyCap_ ? ToText(piece.shown) : HintNameOf(piece.shown, piece.key);
    }
  }
  // Both must get the same text, or the next Show would take this output for a newly authored one.
  label.text = shown_ = std::move(text);
}

void BoundKeyLabel::Read(std::string_view text) {
  written_ = shown_ = text;
  pieces_.clear();
  // A text that is nothing but a key's name is a key cap. "left button" has a space and goes
  // through the scan below, where only bold words can name keys.
  isKeyCap_ = KeyNamed(text) != KeyCode::None && text.find(' ') == text.npos;
  if (isKeyCap_) return Add(text, KeyNamed(text));

  int bold = 0;
  for (size_t at = 0; at < text.size();) {
    if (text[at] == '<') {
      // A tag without its closing bracket runs to the end of the text: in "a<b" the end is
      // min(npos, 2) + 1 = 3.
      const size_t end = std::min(text.find('>', at), text.size() - 1) + 1;
      const std::string_view tag = text.substr(at, end - at);
      bold += tag == "<b>" ? 1 : tag == "</b>" ? -1 : 0;
      Add(tag, KeyCode::None);
      at = end;
    } else if (bold > 0 && IsWordCharacter(text[at])) {
      size_t end = at;
      while (end < text.size() && IsWordCharacter(text[end])) ++end;
      std::string_view words = text.substr(at, end - at);
      // The 7 is the length of " button", so "left" is tried as "left button".
      if (text.substr(end).starts_with(" button")) words = text.substr(at, end + 7 - at);
      const KeyCode key = KeyNamed(words);
      // Not a mouse button after all: only the single word is taken, and the scan goes on at the
      // space.
      if (key == KeyCode::None) words = text.substr(at, end - at);
      Add(words, key);
      at += words.size();
    } else {
      // Everything else goes in one character at a time, and Add joins it up.
      Add(text.substr(at, 1), KeyCode::None);
      ++at;
    }
  }
}

/// Runs that name no key are joined.
void BoundKeyLabel::Add(std::string_view text, KeyCode key) {
  // Pieces with a key stay apart, because a new binding replaces the whole piece.
  if (key == KeyCode::None && !pieces_.empty() && pieces_.back().key == KeyCode::None) {
    pieces_.back().text += text;
  } else {
    pieces_.push_back({std::string(text), key, key});
  }
}

QUORVEL_REGISTER(PlatformOnly);
QUORVEL_REGISTER(BoundKeyLabel);
QUORVEL_REGISTER(OnScreenButton);
QUORVEL_REGISTER(OnScreenStick);

}  // namespace quorvel
