#pragma once

namespace quorvel {

enum class ShadowQuality { Disable, HardOnly, All };

/// What the options screens trade for speed. A change shows in the next frame drawn.
struct QualitySettings {
  ShadowQuality shadows = ShadowQuality::All;
  int antiAliasing = 4;        ///< Samples a pixel, as far as the device goes; below 2, one.
  int masterTextureLimit = 0;  ///< How many times the textures of surfaces are halved.
  bool anisotropicFiltering = true;

  static QualitySettings& Current();
};

}  // namespace quorvel
