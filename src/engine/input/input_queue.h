#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/input/input.h"

namespace quorvel {

/// The one way in for input: from devices, scripts, tests and on-screen controls alike. Events take effect in order
/// at the start of the next frame. One that would hide an earlier one (a release straight after its press) waits
/// for the frame after, so no tap is ever lost.
struct InputQueue {
  /// A key or mouse button. Pressing a key that is already held repeats it.
  static void SetKey(KeyCode key, bool held);
  static void Type(std::string text);

  /// `motion` defaults to the way from the previous position.
  static void MoveMouse(Vector2 position, std::optional<Vector2> motion = std::nullopt);
  static void TurnWheel(float notches);

  /// Events for a finger that is not down are dropped. Without a position the finger stays where it is.
  static void SetTouch(int fingerId, TouchPhase phase, std::optional<Vector2> position = std::nullopt);

  /// For on-screen controls that stand for a key or an axis. The value holds until it is set again.
  static void SetVirtualKey(KeyCode key, bool held);
  static void SetVirtualAxis(std::string name, float value);

  /// Lets go of every key, button and finger, as when the window loses the focus.
  static void ReleaseAll();

  /// Events since the run began, by which a script tells when the game has seen its input.
  static std::uint64_t QueuedCount();
  static std::uint64_t DeliveredCount();
};

}  // namespace quorvel
