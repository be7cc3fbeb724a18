#pragma once

#include <string>

#include "engine/graphics/texture2d.h"

namespace quorvel {

// A frame is drawn when a window shows it or a picture of it is asked for, and never otherwise.

/// Draws the world as it is now into `picture`, at the screen's size. Needs no display. Throws `Error` when there is
/// no OpenGL to draw with.
void CaptureScreen(Texture2D& picture);

/// Writes what `CaptureScreen` sees as a PNG file. Throws `Error` when it cannot.
void SaveScreenshot(const std::string& path);

struct DrawStatistics {
  int drawCalls = 0;  ///< Shadows, effects and canvases included.
  int triangles = 0;
};

/// Of the frame drawn last.
DrawStatistics& LastDrawStatistics();

}  // namespace quorvel
