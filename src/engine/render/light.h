#pragma once

#include <span>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace quorvel {

enum class LightType {
  Point,
  Directional,  ///< Shines along its object's forward axis. The brightest one is the sun.
};

enum class LightShadows { None, Hard, Soft };

/// Beside the sun, the eight lights nearest to the camera shine.
class Light final : public Component {
public:
  LightType type = LightType::Point;
  Color color = kWhite;
  float intensity = 1;
  float range = 10;                           ///< Metres at which a point light has faded to nothing.
  LightShadows shadows = LightShadows::Soft;  ///< Only the sun casts any, and only as far as the quality allows.
  float shadowStrength = 1;

  static void Describe(TypeBuilder<Light>& type);

  /// The enabled lights.
  static std::span<Light* const> All();
  static const Light* Sun();

  Vector3 Position() const;
  Vector3 Direction() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace quorvel
