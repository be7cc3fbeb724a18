#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/input/key_code.h"
#include "engine/math/vector.h"

namespace quorvel {

enum class Platform { Desktop, Mobile };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;       ///< Pixels from the lower left.
  Vector2 deltaPosition;  ///< Since the last frame.

  bool IsDown() const { return phase < TouchPhase::Ended; }
};

/// What the player is doing in this frame. It changes only between frames, from what went into `InputQueue`.
struct Input {
  /// On `Mobile` the left mouse button stands for a finger. On both, the first finger down also drives the pointer
  /// and its button 0.
  static Platform GetPlatform();
  static void SetPlatform(Platform platform);
  static bool IsMobile() { return GetPlatform() == Platform::Mobile; }

  /// Keys as the game's components mean them: after `BindKey`, and with the on-screen controls that stand for them.
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  /// Keys and buttons as they are on the device, for text editing and for the bindings themselves.
  static bool GetDeviceKey(KeyCode key);
  static bool GetDeviceKeyDown(KeyCode key);
  /// Went down, or has been held long enough to repeat.
  static bool GetDeviceKeyRepeat(KeyCode key);
  /// A key or mouse button that went down in this frame, or `None`.
  static KeyCode PressedKey();

  /// Mouse buttons and touches count.
  static bool AnyKey();
  static bool AnyKeyDown() { return PressedKey() != KeyCode::None; }

  static bool GetMouseButton(int button) { return GetDeviceKey(MouseButtonKey(button)); }
  static bool GetMouseButtonDown(int button) { return GetDeviceKeyDown(MouseButtonKey(button)); }
  static Vector2 MousePosition();  ///< Pixels from the lower left.
  static Vector2 MouseDelta();     ///< Pixels moved in this frame, also while the cursor is locked.
  static float MouseWheel();       ///< Notches turned in this frame; away from the player is positive.

  /// Oldest first. A touch is listed for one last frame as `Ended` or `Canceled`.
  static std::span<const Touch> Touches();

  /// The UTF-8 text typed in this frame.
  static const std::string& TypedText();

  /// "Horizontal" and "Vertical" run from -1 to 1, smoothed unless raw. "Mouse X" and "Mouse Y" give 0.1 for each
  /// pixel and "Mouse ScrollWheel" 0.1 for each notch. An unknown name gives 0.
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);

  /// A button is the positive side of an axis: "Submit", "Cancel", "Jump", "Fire 1".
  static bool GetButtonDown(std::string_view name);

  /// Replaces the keys of an axis or button, or makes a new one. Second keys such as the arrows go on working unless
  /// they are bound to something themselves.
  static void BindAxis(std::string_view name, KeyCode positive, KeyCode negative = KeyCode::None);

  /// From now on, whoever asks `GetKey` for `authored` is told about `device`: that is how a binding reaches the
  /// components that name a key. Binding a key to itself undoes it.
  static void BindKey(KeyCode authored, KeyCode device);
  /// The key on the device that stands for `authored`.
  static KeyCode BoundKey(KeyCode authored);

  /// While a menu has the game suspended, its keys, buttons and axes read as released. The device's do not.
  static void SetGameSuspended(bool suspended);
};

}  // namespace quorvel
