#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/device_copy.h"
#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/shapes.h"
#include "engine/scene/asset.h"

namespace quorvel {

/// Each is centred on the origin and fits the collider of the same name at its default size.
enum class Primitive {
  None,
  Cube,      ///< 1 m.
  Sphere,    ///< 1 m across.
  Cylinder,  ///< 1 m across, 2 m high.
  Capsule,   ///< 1 m across, 2 m high.
  Plane,     ///< 10 m square, facing up.
  Quad,      ///< 1 m square, facing back.
};

struct BoneWeight {
  std::array<uint16_t, 4> bones{};  ///< Indices into `Mesh::bindPoses`.
  Vector4 weights{0};               ///< Their sum is 1.
};

/// Offsets of every vertex at full weight.
struct BlendShape {
  std::string name;
  std::vector<Vector3> deltaVertices;
  std::vector<Vector3> deltaNormals;  ///< May be empty.
};

/// The run of `Mesh::triangles` that one material draws.
struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;

  bool operator==(const SubMesh&) const = default;
};

/// Triangles whose front is the side that `cross(b - a, c - a)` points to: clockwise as one looks at them.
/// Each per-vertex list is either empty or as long as `vertices`. Call `Apply` after filling or changing them.
class Mesh final : public Asset {
public:
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;    ///< From the texture's upper left.
  std::vector<Color> colors;  ///< Linear, as glTF has them.
  std::vector<BoneWeight> boneWeights;
  std::vector<uint32_t> triangles;  ///< Three indices each, all in range.
  std::vector<SubMesh> subMeshes;
  std::vector<Matrix4> bindPoses;  ///< From the mesh's space to each bone's.
  std::vector<BlendShape> blendShapes;
  Bounds bounds;
  std::vector<float> boneReaches;  ///< How far from each bone its farthest vertex is; negative when it moves none.
  DeviceSlot device;
  Primitive primitive = Primitive::None;  ///< What a mesh written as JSON is built as.

  static void Describe(TypeBuilder<Mesh>& type) { type.Field("primitive", &Mesh::primitive); }
  void OnLoaded(const LoadInfo&) override;

  /// Computes `bounds` and `boneReaches`, and supplies normals and a single sub-mesh where there are none.
  void Apply();

  /// -1 when there is no such shape.
  int GetBlendShapeIndex(std::string_view shapeName) const;
};

}  // namespace quorvel
