#pragma once

#include <array>
#include <map>

#include "engine/render/gl/device_assets.h"
#include "engine/render/gl/scene_block.h"
#include "engine/render/light.h"

namespace quorvel::gl {

/// What a view asks of the surface shader, whatever the surface.
struct Lighting {
  LightShadows shadows = LightShadows::None;
  std::span<const Lamp> lamps;  ///< Each surface is lit by those that reach it.
  bool depthOnly = false;
  bool probes = false;  ///< Off while a probe is being drawn, which could otherwise read itself.
};

/// Draws the batches of a `DrawList` with the variants of the surface shader, each compiled when first needed.
class SurfacePass {
public:
  /// Sends the list's instances, bones and shapes to the device.
  void Prepare(DrawList& list);
  void Draw(std::span<const DrawBatch> batches, const Lighting& lighting);

private:
  struct Variant {
    explicit Variant(std::string_view macros);

    Program program;
    GLint bonesPerVertex, textureScale, smoothnessAndMetallic, alphaCutoff, fog, lampPlaces, lampLights;
  };

  const Variant& VariantFor(const SurfaceState& state, const Lighting& lighting, int lamps);
  /// Gathers the lamps of `lighting` that reach the batch, in their order, and returns how many there are. The others
  /// would add nothing to it.
  int GatherLamps(const DrawBatch& batch, const Lighting& lighting);
  void PointAtInstances(size_t first) const;

  std::map<uint32_t, Variant> variants_;
  std::array<Vector4, SceneBlock::kMaxLamps> lampPlaces_, lampLights_;
  Buffer instances_;
  DeviceMesh shapes_;
  Texture bones_;
  int boneRows_ = 0;
};

}  // namespace quorvel::gl
