#pragma once

#include "engine/render/gl/gl.h"
#include "engine/render/reflection_probe.h"

namespace quorvel::gl {

/// The six pictures of a reflection probe. They are drawn upright, which is upside down to a cube map: the shader
/// looks them up with y negated, and so the faces for up and down change places.
class ProbeMap : public DeviceCopy {
public:
  static constexpr int kFaces = 6;

  static Quaternion FaceRotation(int face);

  Target FaceTarget(int face, int side);
  /// Makes the blurred levels that duller surfaces reflect.
  void Finish() const;
  void Bind() const { BindTexture(kProbeUnit, GL_TEXTURE_CUBE_MAP, cube_); }

private:
  Texture cube_;
  Renderbuffer depth_;
  Framebuffer framebuffer_;
};

}  // namespace quorvel::gl
