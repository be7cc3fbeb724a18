/*
 * Hands out the faces of a cube map one at a time as targets, then builds the blurred levels from
 * them. The faces share one framebuffer and one depth buffer, so each is drawn in full before the
 * next is asked for, and `Finish` comes after all six.
 */
#include "engine/render/gl/probe_map.h"

#include "engine/base/log.h"

namespace quorvel::gl {

Quaternion ProbeMap::FaceRotation(int face) {
  constexpr Vector3 kForwards[kFaces] = {kRight, kLeft, kDown, kUp, kForward, kBack};
  constexpr Vector3 kUps[kFaces] = {kUp, kUp, kForward, kBack, kUp, kUp};
  return LookRotation(kForwards[face], kUps[face]);
}

Target ProbeMap::FaceTarget(int face, int side) {
  // Face 0 allocates the storage of all six faces and the depth, so it has to be asked for first;
  // without it the later faces have nothing to be drawn into.
  if (face == 0) {
    ForgetFailures();
    Bind();
    for (int each = 0; each < kFaces; ++each) {
      glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + each, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   nullptr);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, side, side);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, cube_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (face == 0) FramebufferComplete(fmt::format("a reflection probe of {} pixels a side", side));
  return {framebuffer_, side, side};
}

void ProbeMap::Finish() const {
  Bind();
  glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
  SetSampling(GL_TEXTURE_CUBE_MAP, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
}

}  // namespace quorvel::gl
