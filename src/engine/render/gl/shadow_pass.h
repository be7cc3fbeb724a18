#pragma once

#include "engine/render/gl/scene_block.h"
#include "engine/render/gl/surface_pass.h"

namespace quorvel::gl {

/// The sun's shadow map, laid over what is near a view.
class ShadowPass {
public:
  ShadowPass();

  /// Draws the map, leaves it bound to its unit, and fills in the shadow's part of `scene`.
  void Draw(const View& view, const Light& sun, SceneBlock& scene);

private:
  Texture map_;
  Framebuffer framebuffer_;
  Buffer block_;
  DrawList list_;
  SurfacePass surfaces_;
};

}  // namespace quorvel::gl
