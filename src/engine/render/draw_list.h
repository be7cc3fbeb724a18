#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/render/material.h"
#include "engine/render/view.h"

namespace quorvel {

class ReflectionProbe;
class Renderer;

struct SurfaceVertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
  std::array<uint16_t, 4> color;  ///< Linear, 65535 for 1.

  static std::array<uint16_t, 4> Pack(const Color& linear);
};

/// The upper three rows of a matrix without perspective.
struct MatrixRows {
  std::array<Vector4, 3> rows;

  MatrixRows(const Matrix4& m = Matrix4(1));
  bool operator==(const MatrixRows&) const = default;
};

/// What has to be the same for surfaces to share a draw call.
struct SurfaceState {
  const Mesh* mesh = nullptr;  ///< None for a shape in the list's own vertices.
  const Texture2D* texture = nullptr;
  const ReflectionProbe* probe = nullptr;
  Vector2 textureScale{1, 1};
  float smoothness = 0;
  float metallic = 0;
  float alphaCutoff = 0;
  BlendMode blend = BlendMode::Opaque;
  bool lit = false;
  bool fog = false;
  bool skinned = false;
  bool dissolves = false;
  bool doubleSided = false;
  bool mirrored = false;
  bool softSpot = false;  ///< Fades from the middle of the texture's square to its rim.

  bool operator==(const SurfaceState&) const = default;
};

/// What may differ within a draw call.
struct SurfaceInstance {
  MatrixRows toWorld;
  Vector4 color;     ///< Linear when lit, sRGB when not.
  Vector3 emission;  ///< Likewise.
  float dissolve = 0;
  float firstBone = 0;
  float receivesShadows = 0;

  bool operator==(const SurfaceInstance&) const = default;
};

struct DrawBatch {
  SurfaceState state;
  Bounds bounds;  ///< Around all its instances, in world space.
  SubMesh range;
  uint32_t firstInstance = 0;
  uint32_t instanceCount = 0;
};

/// Gathers what a view sees and packs it into as few draw calls as it can. It knows nothing of the graphics device,
/// and keeps its memory from frame to frame.
class DrawList {
public:
  enum class Purpose { Picture, Shadows };

  std::vector<SurfaceVertex> vertices;  ///< Of the shapes, in world space.
  std::vector<MatrixRows> bones;

  // The result.
  std::vector<DrawBatch> opaque;
  std::vector<DrawBatch> transparent;  ///< The farthest first.
  std::vector<SurfaceInstance> instances;
  std::vector<uint32_t> indices;  ///< Into `vertices`.

  /// Fills the list from the enabled renderers. Whatever is less than `smallest` of the view's height is left out, and
  /// so is the detail that `camera`, whose picture the list is for, sees as distant: its shadow goes with it.
  void Gather(const View& view, Purpose purpose, float smallest, const View& camera);

  // The rest is for `Renderer::Submit`.

  const View& GetView() const { return view_; }

  /// With `firstBone`, the mesh's matrices to the world are in `bones` from there on.
  void AddMesh(const Renderer& renderer, const Mesh& mesh, const Matrix4& toWorld,
               std::optional<size_t> firstBone = std::nullopt);

  /// Adds three of `vertices` to the shape that `EndShape` will close.
  void AddTriangle(size_t a, size_t b, size_t c);
  void AddQuad(size_t a, size_t b, size_t c, size_t d);
  void EndShape(const Renderer& renderer, bool softSpot = false);

private:
  struct Item {
    SurfaceState state;
    Bounds bounds;
    SubMesh range;
    SurfaceInstance instance;
  };

  void Add(const Renderer& renderer, const Material& material, Item item);
  void Pack(const Item& item);

  View view_;
  std::optional<Vector3> detailEye_;  // Empty for an orthographic camera, which sees no distance.
  Purpose purpose_ = Purpose::Picture;
  Bounds bounds_;  ///< Of the renderer that is submitting.
  std::vector<Item> items_;
  std::vector<std::pair<uint64_t, uint32_t>> order_;
  std::vector<uint32_t> shapeIndices_;
  uint32_t shapeStart_ = 0;
};

}  // namespace quorvel
