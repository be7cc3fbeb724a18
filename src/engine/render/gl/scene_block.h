#pragma once

#include <string_view>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/render/view.h"

namespace quorvel {
class Light;
}

namespace quorvel::gl {

/// A light other than the sun, as the surface shader takes it. Light is linear.
struct Lamp {
  Vector4 place;  ///< w: one over the square of the range, or 0 for one that reaches everywhere.
  Vector4 light;

  /// Whether its light may fall on something in `bounds`: elsewhere it adds exactly nothing.
  bool Reaches(const Bounds& bounds) const;
};

/// What all the surfaces of a view share: the `Scene` block of the shaders, field for field. Light is linear; the sky
/// and the fog are sRGB, mixed in after the tone curve so that they show exactly as they were picked.
struct SceneBlock {
  static constexpr int kMaxLamps = 8;

  Matrix4 worldToClip;
  Matrix4 worldToShadow;
  Vector4 eye;
  Vector4 toSun;         ///< w: the strength of its glow in the sky.
  Vector4 sunLight;      ///< w: the strength of its shadows.
  Vector4 shadowTexel;   ///< x: its size in the map; y: in metres.
  Vector4 skyLight;      ///< Ambient, from above.
  Vector4 groundLight;   ///< Ambient, from below.
  Vector4 horizonColor;  ///< w: the share of the sky that clouds cover.
  Vector4 zenithColor;
  Vector4 glowColor;
  Vector4 fogRamp;  ///< Scale and offset of the distance for the fog (xy), and for the fade at the far plane (zw).

  /// Everything but the shadow map's part, from the scene's environment and lights. `lamps` gets the lamps that the
  /// view shows, at most `kMaxLamps`.
  static SceneBlock For(const View& view, const Light* sun, std::vector<Lamp>& lamps);
};

/// The block's declaration, with `Sky(direction)` and the colour conversions.
extern const std::string_view kSceneSource;

}  // namespace quorvel::gl
