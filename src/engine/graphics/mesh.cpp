/*
 * Completes a mesh from its lists: `Apply` derives the bounds and bone reaches anew on each call,
 * but fills normals and sub-meshes only when they are empty. Normals from an earlier call
 * therefore stay until they are cleared.
 */
#include "engine/graphics/mesh.h"

namespace quorvel {

void Mesh::Apply() {
  bounds = vertices.empty() ? Bounds() : Bounds{vertices[0], vertices[0]};
  for (const Vector3& vertex : vertices) bounds.Encapsulate(vertex);
  if (subMeshes.empty()) subMeshes.push_back({0, static_cast<uint32_t>(triangles.size())});

  if (normals.empty()) {
    normals.resize(vertices.size());
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
      const uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
      const Vector3 face = Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
      // The cross product is as long as twice the triangle's area, so large faces weigh more in a
      // shared corner's normal.
      for (const uint32_t corner : {a, b, c}) normals[corner] += face;
    }
    for (Vector3& normal : normals) normal = LengthSquared(normal) > 0 ? glm::normalize(normal) : kUp;
  }

  // Below any length, so a bone without vertices differs from one whose vertex lies at its origin,
  // which gives 0.
  boneReaches.assign(bindPoses.size(), -1);
  for (size_t i = 0; i < boneWeights.size(); ++i) {
    for (int slot = 0; slot < 4; ++slot) {
      const size_t bone = boneWeights[i].bones[slot];
      if (boneWeights[i].weights[slot] <= 0 || bone >= bindPoses.size()) continue;
      boneReaches[bone] = std::max(boneReaches[bone], Length(MultiplyPoint(bindPoses[bone], vertices[i])));
    }
  }
  device.Invalidate();
}

int Mesh::GetBlendShapeIndex(std::string_view shapeName) const {
  for (size_t i = 0; i < blendShapes.size(); ++i) {
    if (blendShapes[i].name == shapeName) return static_cast<int>(i);
  }
  return -1;
}

QUORVEL_REGISTER(Mesh);

}  // namespace quorvel
