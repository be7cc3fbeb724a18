#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace quorvel {

struct Resolution {
  int width = 0;
  int height = 0;

  bool operator==(const Resolution&) const = default;
};

/// The picture that the game draws and points into, whether or not a window shows it.
struct Screen {
  static constexpr Resolution kDefaultResolution{1280, 720};
  static constexpr int kMaxSide = 16384;

  static Resolution GetResolution();
  static int Width() { return GetResolution().width; }
  static int Height() { return GetResolution().height; }
  static Vector2 Size() { return Vector2(Width(), Height()); }

  /// A window takes that size; in full screen the picture is stretched over the display, which keeps its mode.
  /// A size that cannot be drawn leaves the present one.
  static void SetResolution(Resolution resolution, bool fullScreen);
  static bool IsFullScreen();

  /// What the player chose before, applied as a menu starts: nothing changes while a size given for this run holds.
  static void RestoreResolution(Resolution resolution, bool fullScreen);
  static void HoldResolution(bool holds);

  /// The display's own size. Without a window, a pretend display has the size that the run began with.
  static Resolution DisplayResolution();
  static void SetDisplayResolution(Resolution resolution);

  /// Sizes of the display's shape to choose from, ascending, ending with its own.
  static std::vector<Resolution> Resolutions();

  /// 0 shows frames as they come; 1 waits for the display.
  static int GetVSyncCount();
  static void SetVSyncCount(int count);
};

}  // namespace quorvel
