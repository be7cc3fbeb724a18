#pragma once

#include "engine/graphics/color_space.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/quality_settings.h"
#include "engine/window/screen.h"
#include "support/game_test.h"

namespace quorvel {

/// The fixture of tests that look at what the software renderer draws, on a small screen without multisampling.
class PictureTest : public GameTest {
protected:
  PictureTest() {
    Screen::SetResolution({160, 120}, false);
    QualitySettings::Current().antiAliasing = 0;
  }

  /// Draws the world as it is now.
  void Look() { CaptureScreen(*picture); }

  /// From the screen's lower left.
  Vector3 Pixel(Vector2 point) const {
    return Rgb(picture->GetPixel(FloorToInt(point.x), picture->Height() - 1 - FloorToInt(point.y)));
  }
  /// Where the main camera sees a point of the world.
  Vector3 ColorAt(Vector3 point) const { return Pixel(Camera::Main()->WorldToScreenPoint(point)); }
  float BrightnessAt(Vector3 point) const { return Dot(ColorAt(point), kOne) / 3; }

  Handle<Texture2D> picture = CreateAsset<Texture2D>();
};

}  // namespace quorvel
