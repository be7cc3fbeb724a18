#pragma once

#include <string>

#include "engine/window/screen.h"

namespace quorvel {

/// The process's one window and its OpenGL ES 3 context. It outlives a run, so what a run holds in the context can
/// be freed in any order.
struct Window {
  /// Shows a window for `Screen`. False when there is no display; throws `Error` when there is one that cannot be used.
  static bool Open(const char* title);
  static void Close();
  static bool IsShown();

  /// Without a shown window this makes an offscreen context, on first use, whose default framebuffer is not to be
  /// drawn to. Logs an error and returns false when there can be no context.
  static bool MakeContextCurrent();

  /// The pixels of the shown window, over which a picture of the size of `Screen` is to be stretched.
  static Resolution DrawableSize();

  /// Brings the window in line with `Screen` and the cursor, and passes what the devices report on to `InputQueue`.
  /// False when the player has asked to close the window.
  static bool PumpEvents();

  /// Call in every frame in which text is being edited: a device without keys shows its keyboard for that long.
  static void RequestKeyboard();

  /// Shows what was drawn, after waiting for that many refreshes of the display.
  static void Present(int vSyncCount);
};

/// Hands a web or mail address to the system; anything else, which could start a program, is refused with an error.
/// Without a window the address is only logged.
void OpenUrl(const std::string& url);

}  // namespace quorvel
