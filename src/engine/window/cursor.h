#pragma once

#include <cstdint>
#include <span>

#include "engine/math/vector.h"

struct SDL_Window;

namespace quorvel {

enum class CursorLockMode { None, Locked, Confined };

/// The mouse cursor as the game wants it. The window follows at the start of each frame.
struct Cursor {
  static bool IsVisible();
  static void SetVisible(bool visible);

  /// `Locked` hides the cursor and holds the pointer at the centre; `Confined` keeps it in the window.
  static CursorLockMode GetLockMode();
  static void SetLockMode(CursorLockMode mode);

  /// Copies rows of RGBA bytes, the top one first. `hotspot` is the active point, in pixels from the top left.
  static void SetImage(std::span<const std::uint8_t> pixels, int width, Vector2 hotspot);
  static void ResetImage() { SetImage({}, 0, {}); }
  static bool HasImage();

private:
  friend struct Window;
  static void ApplyTo(SDL_Window* window);
};

}  // namespace quorvel
