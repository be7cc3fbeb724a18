/*
 * Draws a frame into the window through a hook on the draw phase, or into a picture that is read
 * back and can be saved as PNG. Both ways go through one drawer per run, made at the first frame
 * and kept for later ones, so the OpenGL context is made current before the drawer is touched. The
 * quality settings and draw statistics that the passes share also live here, one set per run.
 */
#include "engine/render/drawing.h"

#include <cstring>
#include <fstream>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/per_run.h"
#include "engine/render/gl/frame_drawer.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/frame.h"
#include "engine/window/window.h"

namespace quorvel {
namespace {

PerRun<std::optional<gl::FrameDrawer>> drawer;
PerRun<DrawStatistics> statistics;
PerRun<QualitySettings> quality;

gl::Target DrawFrame() {
  if (!Window::MakeContextCurrent()) throw Error("there is no OpenGL to draw with");
  if (!*drawer) drawer->emplace();
  return (*drawer)->Draw(std::min(Screen::Width(), Texture2D::kMaxSide),
                         std::min(Screen::Height(), Texture2D::kMaxSide));
}

void DrawIntoWindow() {
  if (!Window::IsShown()) return;
  const Resolution window = Window::DrawableSize();
  gl::Blit(DrawFrame(), {0, window.width, window.height});
}

const FrameHook drawHook(FramePhase::Draw, DrawIntoWindow);

}  // namespace

QualitySettings& QualitySettings::Current() { return *quality; }

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
  // The level is clamped, so -1 gives the first entry and 5 the last, which is the defaults of
  // `QualitySettings`.
  constexpr QualitySettings kLevels[] = {
      {ShadowQuality::Disable, 0, 1, false}, {ShadowQuality::HardOnly, 2, 0, false}, {}};
  const int antiAliasing = quality->antiAliasing;
  *quality = kLevels[Clamp(level, 0, 2)];
  // The assignment above has overwritten the sample count. Putting it back spares the drawer from
  // rebuilding its screen buffers, which it does when the count changes.
  if (!applyExpensiveChanges) quality->antiAliasing = antiAliasing;
}

DrawStatistics& LastDrawStatistics() { return *statistics; }

void CaptureScreen(Texture2D& picture) {
  const gl::Target frame = DrawFrame();
  // Every pixel is read over, so a picture of the right size need not be cleared first.
  if (picture.Width() != frame.width || picture.Height() != frame.height || picture.Format() != TextureFormat::Rgba) {
    picture.Resize(frame.width, frame.height);
  }
  const std::span<uint8_t> pixels = picture.EditPixels();
  frame.Bind();
  glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

  // OpenGL's rows run from the bottom. They are swapped whole, through a row of their own.
  const size_t stride = static_cast<size_t>(frame.width) * 4;
  static std::vector<uint8_t> row;
  row.resize(stride);
  // The pointers walk towards each other and stop where they meet: of 5 rows, 0 swaps with 4 and 1
  // with 3, while row 2 stays.
  for (uint8_t *top = pixels.data(), *bottom = pixels.data() + pixels.size() - stride; top < bottom;
       top += stride, bottom -= stride) {
    std::memcpy(row.data(), top, stride);
    std::memcpy(top, bottom, stride);
    std::memcpy(bottom, row.data(), stride);
  }
}

void SaveScreenshot(const std::string& path) {
  Texture2D picture;
  CaptureScreen(picture);
  std::ofstream file(path, std::ios::binary);
  file << picture.EncodePng();
  // Closing flushes what is still buffered, so a write that fails late shows in the stream's state
  // before it is tested.
  file.close();
  if (!file) throw Error("{}: the screenshot cannot be written", path);
}

}  // namespace quorvel
