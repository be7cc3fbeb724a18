#pragma once

#include <array>

#include "engine/render/gl/gl.h"

namespace quorvel::gl {

/// What a frame is drawn into: the cameras' target, multisampled or not, and two pictures for effects to go between.
class ScreenBuffers {
public:
  ScreenBuffers(int width, int height, int samples);

  bool Matches(int width, int height, int samples) const;

  /// Has a depth buffer.
  Target ForCameras() const;

  /// Makes what the cameras drew the current picture.
  void Resolve();
  Target Picture() const;

  /// Binds the current picture as the main texture and the other one, which becomes the current, as the target.
  void Flip();

private:
  int width_;
  int height_;
  int samples_;  ///< As asked for.
  bool multisampled_ = false;
  Renderbuffer depth_;
  Renderbuffer samplesColor_;
  Framebuffer samplesFramebuffer_;
  std::array<Texture, 2> pictures_;
  std::array<Framebuffer, 2> framebuffers_;
  int current_ = 0;
};

/// Copies colour, stretching it where the sizes differ.
void Blit(const Target& from, const Target& to);

}  // namespace quorvel::gl
