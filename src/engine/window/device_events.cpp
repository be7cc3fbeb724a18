/*
 * Turns SDL keyboard, mouse and touch events into calls on `InputQueue`. `QueueDeviceEvent` picks
 * a path by event type: keys and buttons become a `KeyCode`, while positions become fractions of
 * the window and then points on `Screen`, with y counted upwards. The one thing remembered between
 * events is which finger holds which touch number, so a finger's end must arrive for its number to
 * come free.
 */
#include "engine/window/device_events.h"

#include <SDL_events.h>

#include <array>

#include "engine/input/input_queue.h"
#include "engine/window/screen.h"

namespace quorvel {
namespace {

/// Scancodes that follow each other in the same order as their key codes.
struct KeyRange {
  SDL_Scancode first;
  KeyCode key;
  int count = 1;
};

// SDL counts the digit row and the keypad from 1 to 9 and puts 0 after them, so each 0 has a row
// of its own.
constexpr KeyRange kKeyRanges[] = {
    {SDL_SCANCODE_A, KeyCode::A, 26},
    {SDL_SCANCODE_1, KeyCode::Alpha1, 9},
    {SDL_SCANCODE_0, KeyCode::Alpha0},
    {SDL_SCANCODE_F1, KeyCode::F1, 12},
    {SDL_SCANCODE_KP_1, KeyCode::Keypad1, 9},
    {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
    {SDL_SCANCODE_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDL_SCANCODE_KP_DIVIDE, KeyCode::KeypadDivide, 5},
    {SDL_SCANCODE_KP_EQUALS, KeyCode::KeypadEquals},
    {SDL_SCANCODE_UP, KeyCode::UpArrow},
    {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
    {SDL_SCANCODE_RIGHT, KeyCode::RightArrow, 2},
    {SDL_SCANCODE_INSERT, KeyCode::Insert, 2},
    {SDL_SCANCODE_END, KeyCode::End},
    {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
    {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
    {SDL_SCANCODE_PAUSE, KeyCode::Pause},
    {SDL_SCANCODE_NUMLOCKCLEAR, KeyCode::Numlock},
    {SDL_SCANCODE_CAPSLOCK, KeyCode::CapsLock},
    {SDL_SCANCODE_SCROLLLOCK, KeyCode::ScrollLock},
    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
    {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
    {SDL_SCANCODE_RALT, KeyCode::RightAlt},
    {SDL_SCANCODE_AC_BACK, KeyCode::Escape},
};

/// A key goes by its label where that is ASCII, and otherwise by its place. So do the digits, which some layouts
/// have under Shift.
KeyCode ToKeyCode(const SDL_Keysym& key) {
  // The scancode of 0 follows that of 9, so the range from 1 to 0 covers the ten digit keys.
  const bool inDigitRow = key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_0;
  // Keys without a character have a `sym` far above `SDLK_DELETE` (127), and é is 233, so both go
  // on to the table.
  if (key.sym > 0 && key.sym <= SDLK_DELETE && !inDigitRow) return static_cast<KeyCode>(key.sym);
  for (const KeyRange& range : kKeyRanges) {
    // On a Cyrillic layout the key at the place of C has scancode 6; A is 4, so the offset 2 gives
    // `KeyCode::A` + 2.
    const int offset = key.scancode - range.first;
    if (offset >= 0 && offset < range.count) return static_cast<KeyCode>(static_cast<int>(range.key) + offset);
  }
  return KeyCode::None;
}

KeyCode ToKeyCode(const SDL_MouseButtonEvent& event) {
  // SDL numbers the middle button 2 and the right one 3, the reverse of `KeyCode`; the others only
  // shift by one.
  if (event.button == SDL_BUTTON_RIGHT) return KeyCode::Mouse1;
  if (event.button == SDL_BUTTON_MIDDLE) return KeyCode::Mouse2;
  return MouseButtonKey(event.button - 1);
}

/// From fractions of the window, counted from its top left.
Vector2 ToScreen(Vector2 fraction) { return Vector2(fraction.x, 1 - fraction.y) * Screen::Size(); }

void QueueMotion(const SDL_MouseMotionEvent& event, Vector2 windowSize) {
  // Half a pixel is added so that x = 0 in a window 1280 wide gives 0.5 / 1280 and not the very
  // edge.
  const Vector2 pixelCentre = Vector2(event.x, event.y) + 0.5f;
  const Vector2 fraction = SDL_GetRelativeMouseMode() ? Vector2(0.5f) : pixelCentre / windowSize;
  InputQueue::MoveMouse(ToScreen(fraction), Vector2(event.xrel, -event.yrel));
}

/// The system numbers fingers as it likes; the game sees the lowest number that is free.
void QueueFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
  static std::array<std::optional<SDL_FingerID>, 10> fingers;
  auto slot = std::ranges::find(fingers, std::optional(event.fingerId));
  // Only a beginning may claim a free slot. An eleventh finger gets none, and its later moves and
  // end are dropped too.
  if (slot == fingers.end() && phase == TouchPhase::Began) {
    slot = std::ranges::find(fingers, std::optional<SDL_FingerID>());
  }
  if (slot == fingers.end()) return;
  *slot = event.fingerId;
  // Emptying the slot leaves the iterator valid, so the end is still reported under the finger's
  // number.
  if (phase == TouchPhase::Ended) slot->reset();
  InputQueue::SetTouch(static_cast<int>(slot - fingers.begin()), phase, ToScreen({event.x, event.y}));
}

}  // namespace

void QueueDeviceEvent(const SDL_Event& event, Vector2 windowSize) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return InputQueue::SetKey(ToKeyCode(event.key.keysym), event.type == SDL_KEYDOWN);
    case SDL_TEXTINPUT: return InputQueue::Type(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return InputQueue::SetKey(ToKeyCode(event.button), event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_MOUSEMOTION: return QueueMotion(event.motion, windowSize);
    case SDL_MOUSEWHEEL: return InputQueue::TurnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN: return QueueFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION: return QueueFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP: return QueueFinger(event.tfinger, TouchPhase::Ended);
    // `Window::PumpEvents` passes on every event it polls, so window and quit events end up here.
    default: return;
  }
}

}  // namespace quorvel
