#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "engine/input/input.h"

namespace quorvel {

/// Stored bindings can hold any number, so codes outside the range are simply never in the set. Nor is `None`.
class KeySet {
public:
  static bool CanHold(KeyCode key) { return key > KeyCode::None && static_cast<int>(key) < kKeyCodeLimit; }

  bool Has(KeyCode key) const { return CanHold(key) && bits_[static_cast<int>(key)]; }
  bool Any() const { return bits_.any(); }
  void Set(KeyCode key, bool present) {
    if (CanHold(key)) bits_[static_cast<int>(key)] = present;
  }

private:
  std::bitset<kKeyCodeLimit> bits_;
};

struct HeldKeys {
  KeySet device;
  KeySet onScreen;
};

struct InputAxis {
  std::string name;
  KeyCode positive = KeyCode::None;
  KeyCode negative = KeyCode::None;
  KeyCode secondPositive = KeyCode::None;
  KeyCode secondNegative = KeyCode::None;

  float onScreen = 0;
  float raw = 0;
  float smoothed = 0;
  bool pressed = false;
  bool wasPressed = false;
};

/// The named axes and buttons that keys and on-screen controls drive.
class InputAxes {
public:
  InputAxes();

  const InputAxis* Find(std::string_view name) const;
  InputAxis& FindOrAdd(std::string_view name);
  void Update(const HeldKeys& keys, float deltaTime);

private:
  bool IsHeld(const HeldKeys& keys, KeyCode first, KeyCode second) const;

  std::vector<InputAxis> axes_;
};

/// What `InputQueue` writes and `Input` reads.
struct InputState {
  Platform platform = Platform::Desktop;

  HeldKeys now;
  HeldKeys before;
  KeySet repeated;
  KeyCode pressedKey = KeyCode::None;
  std::array<KeyCode, kKeyCodeLimit> boundKeys{};  ///< By authored key; `None` where it is not rebound.
  InputAxes axes;
  bool gameSuspended = false;

  Vector2 pointer;
  Vector2 pointerMotion;
  float wheel = 0;
  std::vector<Touch> touches;
  std::string typedText;
};

InputState& GetInputState();

}  // namespace quorvel
