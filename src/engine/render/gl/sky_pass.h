#pragma once

#include "engine/render/gl/gl.h"
#include "engine/render/view.h"

namespace quorvel::gl {

/// Fills what the opaque surfaces left empty with the sky's gradient, the sun and the clouds.
class SkyPass {
public:
  SkyPass();

  void Draw(const View& view, float time) const;

private:
  Program program_;
  Texture noise_;
};

}  // namespace quorvel::gl
