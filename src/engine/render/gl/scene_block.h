#pragma once

#include <array>
#include <string_view>

#include "engine/render/view.h"

namespace quorvel {
class Light;
}

namespace quorvel::gl {

/// What all the surfaces of a view share: the `Scene` block of the shaders, field for field. Light is linear; the sky
/// and the fog are sRGB, mixed in after the tone curve so that they show exactly as they were picked.
struct SceneBlock {
  static constexpr int kMaxLamps = 8;

  Matrix4 worldToClip;
  Matrix4 worldToShadow;
  Vector4 eye;           ///< w: the number of lamps.
  Vector4 toSun;         ///< w: the strength of its glow in the sky.
  Vector4 sunLight;      ///< w: the strength of its shadows.
  Vector4 shadowTexel;   ///< x: its size in the map; y: in metres.
  Vector4 skyLight;      ///< Ambient, from above.
  Vector4 groundLight;   ///< Ambient, from below.
  Vector4 horizonColor;  ///< w: the share of the sky that clouds cover.
  Vector4 zenithColor;
  Vector4 glowColor;
  Vector4 fogRamp;  ///< Scale and offset of the distance for the fog (xy), and for the fade at the far plane (zw).
  std::array<Vector4, kMaxLamps> lampPlaces;  ///< w: one over the square of the range.
  std::array<Vector4, kMaxLamps> lampLights;

  /// Everything but the shadow map's part, from the scene's environment and lights.
  static SceneBlock For(const View& view, const Light* sun);
};

/// The block's declaration, with `Sky(direction)` and the colour conversions.
extern const std::string_view kSceneSource;

}  // namespace quorvel::gl
