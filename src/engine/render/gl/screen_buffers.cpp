/*
 * Allocates the cameras' target and a pair of pictures, and swaps the pair between reading and
 * writing. A frame is drawn into `ForCameras`, `Resolve` brings the result into picture 0, and
 * each `Flip` then sets up one effect. `current_` tells which picture holds the result so far, or
 * is about to receive it.
 */
#include "engine/render/gl/screen_buffers.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"

namespace quorvel::gl {

ScreenBuffers::ScreenBuffers(int width, int height, int samples) : width_(width), height_(height), samples_(samples) {
  ForgetFailures();
  for (const int i : {1, 0}) {
    BindTexture(kMainUnit, GL_TEXTURE_2D, pictures_[i]);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_[i]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pictures_[i], 0);
  }

  GLint mostSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
  // Asking for 8 samples where the device has 4 gives 4, but `samples_` keeps the 8, so `Matches`
  // still agrees when 8 are asked for again.
  samples = std::min(samples, mostSamples);
  multisampled_ = samples > 1;
  const auto attach = [&](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled_ ? samples : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  ForCameras().Bind();
  attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  // Without multisampling the cameras draw straight into picture 0, which has its colour already,
  // so only the depth is added to it.
  if (multisampled_) attach(samplesColor_, GL_RGBA8, GL_COLOR_ATTACHMENT0);

  const std::string what = fmt::format("the picture of {}x{} pixels", width, height);
  const GLuint all[] = {ForCameras().framebuffer, framebuffers_[0], framebuffers_[1]};
  for (const GLuint framebuffer : all) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (!FramebufferComplete(what)) break;
  }
}

bool ScreenBuffers::Matches(int width, int height, int samples) const {
  return width == width_ && height == height_ && samples == samples_;
}

Target ScreenBuffers::ForCameras() const {
  return {multisampled_ ? samplesFramebuffer_ : framebuffers_[0], width_, height_};
}

Target ScreenBuffers::Picture() const { return {framebuffers_[current_], width_, height_}; }

void ScreenBuffers::Resolve() {
  current_ = 0;
  if (multisampled_) Blit(ForCameras(), Picture());
}

void ScreenBuffers::Flip() {
  // The picture read and the picture drawn into are always different ones, as OpenGL leaves
  // reading from the current target undefined.
  BindTexture(kMainUnit, GL_TEXTURE_2D, pictures_[current_]);
  current_ = 1 - current_;
  Picture().Bind();
}

void Blit(const Target& from, const Target& to) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
  const bool sameSize = from.width == to.width && from.height == to.height;
  // OpenGL ES resolves samples only between rectangles of the same size, so a multisampled source
  // needs a target as large as itself.
  glBlitFramebuffer(0, 0, from.width, from.height, 0, 0, to.width, to.height, GL_COLOR_BUFFER_BIT,
                    sameSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace quorvel::gl
