#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl.h"

namespace quorvel::gl {

/// The inputs of the surface shader.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kBoneIndices, kBoneWeights, kFirstOfInstance };

/// The asset's copy on the device, made on first use.
template <class Copy>
Copy& CopyIn(const DeviceSlot& slot) {
  if (!slot.copy) slot.copy = std::make_unique<Copy>();
  return static_cast<Copy&>(*slot.copy);
}

struct DeviceMesh : DeviceCopy {
  VertexArray array;
  Buffer vertices;
  Buffer indices;
  Buffer skin;
  int bonesPerVertex = 0;  ///< The most that any vertex uses.

  /// Leaves `array` bound.
  void Send(std::span<const SurfaceVertex> newVertices, std::span<const uint32_t> newIndices, GLenum usage);
};

/// Binds the mesh's vertex array, sending the mesh first if it has changed.
const DeviceMesh& BindMesh(const Mesh& mesh);

enum class TextureUse {
  Surface,  ///< Wraps as the texture says, and obeys the quality settings.
  Canvas,   ///< Clamps, and keeps its full size so that menus stay sharp.
};

/// Binds the texture to the main unit, sending it first if it has changed.
void BindMainTexture(const Texture2D& texture, TextureUse use);

}  // namespace quorvel::gl
