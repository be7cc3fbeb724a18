#pragma once

#include <string>

namespace quorvel {

/// Keys and mouse buttons. The numbers are stored in players' bindings, so they never change.
// clang-format off
enum class KeyCode : int {
  None = 0,
  Backspace = 8, Tab,
  Return = 13,
  Pause = 19,
  Escape = 27,
  Space = 32,
  Quote = 39,
  Comma = 44, Minus, Period, Slash, Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Semicolon = 59,
  Equals = 61,
  LeftBracket = 91, Backslash, RightBracket,
  BackQuote = 96, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127,
  Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, KeypadPeriod,
  KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter, KeypadEquals, UpArrow, DownArrow, RightArrow,
  LeftArrow, Insert, Home, End, PageUp, PageDown, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Numlock = 300, CapsLock, ScrollLock, RightShift, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
  Mouse0 = 323, Mouse1, Mouse2, Mouse3, Mouse4,
};
// clang-format on

inline constexpr int kMouseButtonCount = 5;
inline constexpr int kKeyCodeLimit = static_cast<int>(KeyCode::Mouse0) + kMouseButtonCount;
constexpr int EnumLimit(KeyCode) { return kKeyCodeLimit; }

/// Button 0 is the left one, 1 the right one and 2 the middle one. `None` for a button that does not exist.
constexpr KeyCode MouseButtonKey(int button) {
  const bool exists = button >= 0 && button < kMouseButtonCount;
  return exists ? static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button) : KeyCode::None;
}

constexpr bool IsMouseButton(KeyCode key) { return key >= KeyCode::Mouse0 && key <= KeyCode::Mouse4; }

/// The member's name, or the number of a code that has none.
std::string ToText(KeyCode key);

}  // namespace quorvel
