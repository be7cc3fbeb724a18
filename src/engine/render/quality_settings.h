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

  /// Sets all of them for 0 (low), 1 (medium) or 2 (high). Multisampling, for which the screen's buffers must be made
  /// anew, is the expensive change.
  static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
};

}  // namespace quorvel
