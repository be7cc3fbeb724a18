/*
 * Queues input events and, in the input phase of each frame, applies them in order to the shared
 * `InputState`. `BeginFrame` first turns the current keys into the previous ones, then visits
 * events until a handler returns false; that event and those behind it stay queued for the next
 * frame. Axes are updated last, from the resulting keys. A handler has to refuse before it changes
 * anything, since a refused event is run again.
 */
#include "engine/input/input_queue.h"

#include <variant>

#include "engine/base/per_run.h"
#include "engine/input/input_state.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace quorvel {
namespace {

struct KeyEvent {
  KeyCode key;
  bool held;
};
// A type of its own, so that `std::visit` reaches the handler for on-screen keys.
struct VirtualKeyEvent : KeyEvent {};
struct VirtualAxisEvent {
  std::string name;
  float value;
};
struct TextEvent {
  std::string text;
};
struct MouseMoveEvent {
  Vector2 position;
  std::optional<Vector2> motion;
};
struct WheelEvent {
  float notches;
};
struct TouchEvent {
  int fingerId;
  TouchPhase phase;
  std::optional<Vector2> position;
};
struct ReleaseEvent {};

using InputEvent = std::variant<KeyEvent, VirtualKeyEvent, VirtualAxisEvent, TextEvent, MouseMoveEvent, WheelEvent,
                                TouchEvent, ReleaseEvent>;

struct Queue {
  std::vector<InputEvent> events;
  std::uint64_t delivered = 0;
  std::optional<int> pointerFinger;  ///< The finger that drives the pointer.
  bool mouseIsFinger = false;
};

PerRun<Queue> queue;

constexpr int kMouseFinger = 0;

bool IsPrintable(KeyCode key) { return key >= KeyCode::Space && key <= KeyCode::Z; }

/// Applies the events of one frame. Each call returns false, having changed nothing, when its event has to wait.
class EventApplier {
public:
  // On `Mobile` the left button becomes a touch without a position, which begins at the pointer.
  // The flag changes only once the touch is accepted.
  bool operator()(const KeyEvent& event) {
    if (event.key != KeyCode::Mouse0 || state_.platform != Platform::Mobile) return SetKey(event.key, event.held);
    if (!(*this)(TouchEvent{kMouseFinger, event.held ? TouchPhase::Began : TouchPhase::Ended})) return false;
    queue->mouseIsFinger = event.held;
    return true;
  }

  // A key may change once a frame. If press and release are queued together, the press applies
  // now; the release then finds the key differing from `before` and waits.
  bool operator()(const VirtualKeyEvent& event) {
    const bool held = state_.now.onScreen.Has(event.key);
    if (held != event.held && held != state_.before.onScreen.Has(event.key)) return false;
    state_.now.onScreen.Set(event.key, event.held);
    return true;
  }

  bool operator()(const VirtualAxisEvent& event) {
    state_.axes.FindOrAdd(event.name).onScreen = event.value;
    return true;
  }

  // Typing a, an editing key and b takes three frames: the key waits because of the text before
  // it, and b waits because of the key.
  bool operator()(const TextEvent& event) {
    if (mayHaveMovedCaret_) return false;
    state_.typedText += event.text;
    return true;
  }

  bool operator()(const MouseMoveEvent& event) {
    if (queue->mouseIsFinger) return (*this)(TouchEvent{kMouseFinger, TouchPhase::Moved, event.position});
    // A click belongs where it happened.
    if (buttonChanged_) return false;
    if (state_.platform != Platform::Mobile) {
      // Has to come before `pointer` is overwritten below. Moves add up: from x 10 to 14 to 20
      // gives 4 + 6 = 10.
      state_.pointerMotion += event.motion.value_or(event.position - state_.pointer);
    }
    state_.pointer = event.position;
    return true;
  }

  bool operator()(const WheelEvent& event) {
    state_.wheel += event.notches;
    return true;
  }

  bool operator()(const TouchEvent& event) {
    const auto touch = std::ranges::find(state_.touches, event.fingerId, &Touch::fingerId);
    if (touch == state_.touches.end()) {
      return event.phase != TouchPhase::Began || BeginTouch(event.fingerId, event.position.value_or(state_.pointer));
    }

    const bool ends = event.phase >= TouchPhase::Ended;
    // Keeps each phase visible for a frame. Began, a real move and Ended queued together take
    // three frames: the move waits for the touch to turn stationary, and the end waits while the
    // phase is `Moved`.
    const bool isFree = touch->phase == TouchPhase::Stationary || (touch->phase == TouchPhase::Moved && !ends);
    if (!isFree) return false;
    const Vector2 motion = event.position.value_or(touch->position) - touch->position;
    if (queue->pointerFinger == event.fingerId) {
      // Comes first, because a refusal must leave touch and pointer as they were.
      if (ends && !SetKey(KeyCode::Mouse0, false)) return false;
      if (ends) queue->pointerFinger.reset();
      state_.pointer = touch->position + motion;
      state_.pointerMotion += motion;
    }
    touch->position += motion;
    touch->deltaPosition += motion;
    if (ends || motion != Vector2()) touch->phase = ends ? event.phase : TouchPhase::Moved;
    return true;
  }

  // Touches are marked rather than erased, so they are listed as `Canceled` for this frame;
  // `ForgetLastFrame` drops them in the next.
  bool operator()(const ReleaseEvent&) {
    state_.now.device = {};
    for (Touch& touch : state_.touches) touch.phase = TouchPhase::Canceled;
    queue->pointerFinger.reset();
    queue->mouseIsFinger = false;
    return true;
  }

private:
  bool SetKey(KeyCode key, bool held) {
    const bool wasHeld = state_.now.device.Has(key);
    // Having nothing to do counts as applied; returning false here would hold up the queue.
    if (!KeySet::CanHold(key) || (!held && !wasHeld)) return true;
    if (held != wasHeld && wasHeld != state_.before.device.Has(key)) return false;
    // Text and the keys that edit it, or move the focus, get frames of their own, which keeps them in order.
    const bool edits = (held || IsMouseButton(key)) && !IsPrintable(key);
    if (edits && !state_.typedText.empty()) return false;

    state_.now.device.Set(key, held);
    // Pressing a held key again only marks a repeat and leaves `pressedKey` alone.
    if (held) state_.repeated.Set(key, true);
    if (held && !wasHeld) state_.pressedKey = key;
    mayHaveMovedCaret_ |= edits;
    buttonChanged_ |= IsMouseButton(key);
    return true;
  }

  // A finger takes the pointer only if none drives it on landing; those already down do not
  // inherit it when that one lifts.
  bool BeginTouch(int fingerId, Vector2 position) {
    if (!queue->pointerFinger) {
      if (!SetKey(KeyCode::Mouse0, true)) return false;
      queue->pointerFinger = fingerId;
      state_.pointer = position;
    }
    state_.touches.push_back({fingerId, TouchPhase::Began, position});
    return true;
  }

  InputState& state_ = GetInputState();
  // Both flags last one frame, as `BeginFrame` makes a new applier each time.
  bool buttonChanged_ = false;
  bool mayHaveMovedCaret_ = false;
};

void ForgetLastFrame(InputState& state) {
  state.before = state.now;
  state.repeated = {};
  state.pressedKey = KeyCode::None;
  state.pointerMotion = {};
  state.wheel = 0;
  state.typedText.clear();
  // Must precede the loop below, which makes the remaining touches stationary and zeroes their
  // `deltaPosition`.
  std::erase_if(state.touches, [](const Touch& touch) { return !touch.IsDown(); });
  for (Touch& touch : state.touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
}

void BeginFrame() {
  InputState& state = GetInputState();
  ForgetLastFrame(state);

  // The first event of a frame is never refused: keys equal `before`, no text is typed, the flags
  // are clear and listed touches are stationary. So a waiting event is delayed by one frame at
  // most once it heads the queue.
  EventApplier applier;
  auto next = queue->events.begin();
  while (next != queue->events.end() && std::visit(applier, *next)) ++next;
  queue->delivered += next - queue->events.begin();
  queue->events.erase(queue->events.begin(), next);

  state.axes.Update(state.now, Time::RealDelta());
}

const FrameHook beginFrame(FramePhase::Input, &BeginFrame);

}  // namespace

void InputQueue::SetKey(KeyCode key, bool held) { queue->events.emplace_back(KeyEvent{key, held}); }

void InputQueue::Type(std::string text) { queue->events.emplace_back(TextEvent{std::move(text)}); }

void InputQueue::MoveMouse(Vector2 position, std::optional<Vector2> motion) {
  queue->events.emplace_back(MouseMoveEvent{position, motion});
}

void InputQueue::TurnWheel(float notches) { queue->events.emplace_back(WheelEvent{notches}); }

void InputQueue::SetTouch(int fingerId, TouchPhase phase, std::optional<Vector2> position) {
  queue->events.emplace_back(TouchEvent{fingerId, phase, position});
}

void InputQueue::SetVirtualKey(KeyCode key, bool held) { queue->events.emplace_back(VirtualKeyEvent{{key, held}}); }

void InputQueue::SetVirtualAxis(std::string name, float value) {
  queue->events.emplace_back(VirtualAxisEvent{std::move(name), value});
}

void InputQueue::ReleaseAll() { queue->events.emplace_back(ReleaseEvent{}); }

// With 5 delivered and 2 waiting this gives 7, and delivering those two does not change it.
std::uint64_t InputQueue::QueuedCount() { return queue->delivered + queue->events.size(); }
std::uint64_t InputQueue::DeliveredCount() { return queue->delivered; }

}  // namespace quorvel
