#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace quorvel {

/// The sky, the fog and the light that comes from all around.
struct RenderSettings {
  Color skyColor{0.33f, 0.55f, 0.86f, 1};  ///< Straight up.
  Color fogColor{0.78f, 0.86f, 0.92f, 1};  ///< Also the sky's at the horizon, so that the two always meet.
  float sunGlow = 1;                       ///< 0 leaves the sun out of the sky.
  float clouds = 0.4f;                     ///< From a clear sky at 0 to an overcast one at 1.

  bool fog = false;
  float fogStart = 20;  ///< Metres from the camera.
  float fogEnd = 150;

  Color ambientSkyColor{0.58f, 0.66f, 0.80f, 1};     ///< Lights what faces up.
  Color ambientGroundColor{0.46f, 0.42f, 0.38f, 1};  ///< Lights what faces down.
  float ambientIntensity = 1;

  float shadowDistance = 55;  ///< Metres from the camera. The nearer, the sharper.
  float detailDistance = 45;  ///< Metres beyond which meshes as small as a tuft of grass are left out.

  /// How far the sky, the sun and the ambient light darken and turn with the fog's colour, from 0 to 1. With it, a
  /// day cycle that changes nothing but the fog brings night.
  float lightFollowsFog = 0;
  Color daylightFogColor{0.78f, 0.86f, 0.92f, 1};  ///< The fog's colour at which they are just as authored.

  /// Those of the `Environment` enabled last; without one, the run's own.
  static RenderSettings& Current();

  /// What `lightFollowsFog` multiplies daylight by.
  Color DaylightTint() const;
};

/// Gives a scene its `RenderSettings`.
class Environment final : public Component, public RenderSettings {
public:
  static void Describe(TypeBuilder<Environment>& type);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace quorvel
