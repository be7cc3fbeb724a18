#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/graphics/texture2d.h"

namespace quorvel {

enum class Shading {
  Lit,    ///< Takes sun, lamps, ambient light and shadows.
  Unlit,  ///< Shows its colour as it is, in the fog.
};

enum class BlendMode { Opaque, Alpha, Additive };

/// How a surface looks. Colours are sRGB, as in a paint program.
class Material final : public Asset {
public:
  Shading shading = Shading::Lit;
  BlendMode blend = BlendMode::Opaque;
  Color color{1, 1, 1, 1};  ///< Multiplies the texture and the mesh's colours.
  Handle<Texture2D> mainTexture;
  Vector2 textureScale{1, 1};
  Color emission{0, 0, 0, 1};   ///< Light of its own.
  float emissionIntensity = 1;  ///< "_EmissionIntensity".
  float smoothness = 0;         ///< "_Glossiness": above 0 the surface has highlights and reflections.
  float metallic = 0;           ///< "_Metallic": how much of a smooth surface's colour is reflection.
  float alphaCutoff = 0;        ///< "_AlphaCutoff": parts more transparent than this are holes.
  float dissolve = 0;           ///< "_cutoff": the share of the surface eaten away, with a glowing edge.
  bool doubleSided = false;
  bool fog = true;
  std::vector<std::pair<std::string, float>> otherFloats;  ///< Properties that no field stands for.
  bool belongsToRenderer = false;                          ///< It is some renderer's `OwnMaterial`.

  static void Describe(TypeBuilder<Material>& type);

  /// A property by the name quoted beside its field; other names are kept for an image effect's shader.
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;
};

/// A white material, to stand in for a missing one.
const Material& PlainMaterial(Shading shading, BlendMode blend);

}  // namespace quorvel
