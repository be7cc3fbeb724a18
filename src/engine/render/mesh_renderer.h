#pragma once

#include "engine/graphics/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"

namespace quorvel {

/// Draws a mesh. All that share a mesh, and whose materials differ at most in colour and glow, cost one draw call.
class MeshRenderer : public Renderer {
public:
  Handle<Mesh> mesh;

  static void Describe(TypeBuilder<MeshRenderer>& type);

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;
};

/// Draws a mesh that bones and blend shapes deform.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
  std::vector<Handle<Transform>> bones;  ///< One for each of the mesh's bind poses.
  std::vector<float> blendShapeWeights;  ///< 1 is the full shape; those left out are 0.

  static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

  float GetBlendShapeWeight(int index) const;

  /// Ignores a shape that the mesh does not have.
  void SetBlendShapeWeight(int index, float weight);

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

private:
  bool IsSkinned() const;
  Matrix4 BoneToWorld(size_t index) const;
  const Mesh& ShapedMesh();

  Owned<Mesh> shaped_;  ///< A copy of `shapedFrom_` with `shapedWeights_` applied.
  Handle<Mesh> shapedFrom_;
  std::vector<float> shapedWeights_;
};

}  // namespace quorvel
