/*
 * Hands meshes to the draw list, plain or deformed by bones and blend shapes. Blend shapes are
 * added up here into a copy of the mesh, which is kept until the mesh or the weights change. Bones
 * are only turned into matrices appended to the list, and the index of the first goes along with
 * the mesh. The bounds use the copy made by the latest `Submit`, if it still belongs to the
 * current mesh.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/frustum.h"
#include "engine/scene/transform.h"

namespace quorvel {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) { type.Field("mesh", &MeshRenderer::mesh); }

Bounds MeshRenderer::WorldBounds() const {
  return TransformBounds(transform().LocalToWorld(), mesh ? mesh->bounds : Bounds());
}

void MeshRenderer::Submit(DrawList& list) {
  if (mesh) list.AddMesh(*this, *mesh, transform().LocalToWorld());
}

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
  type.Field("bones", &SkinnedMeshRenderer::bones);
  type.Field("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  return index >= 0 && index < std::ssize(blendShapeWeights) ? blendShapeWeights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (!mesh || index < 0 || index >= std::ssize(mesh->blendShapes)) return;
  // Fills the weights not yet set with 0, and drops surplus ones left from a mesh with more
  // shapes.
  blendShapeWeights.resize(mesh->blendShapes.size());
  blendShapeWeights[index] = weight;
}

bool SkinnedMeshRenderer::IsSkinned() const {
  return mesh && !mesh->boneWeights.empty() && !mesh->bindPoses.empty() && !bones.empty();
}

Matrix4 SkinnedMeshRenderer::BoneToWorld(size_t index) const {
  // A bone that is missing or gone falls back on the renderer's own matrix, so its vertices stay
  // with the object.
  return index < bones.size() && bones[index] ? bones[index]->LocalToWorld() : transform().LocalToWorld();
}

// The box follows the bones, since a ragdoll's may lie far from its object.
Bounds SkinnedMeshRenderer::WorldBounds() const {
  if (!mesh) return MeshRenderer::WorldBounds();
  const Mesh& shape = shaped_ && shapedFrom_ == mesh ? *shaped_ : *mesh;
  if (!IsSkinned()) return TransformBounds(transform().LocalToWorld(), shape.bounds);

  std::optional<Bounds> all;
  for (size_t i = 0; i < shape.boneReaches.size(); ++i) {
    // A negative reach marks a bone to be left out of the box; were it used, the box would be
    // turned inside out.
    if (shape.boneReaches[i] < 0) continue;
    // A box around the bone's own origin, as large as its reach to every side, then carried into
    // the world. It holds however the bone is turned, at the price of being roomy.
    const Bounds around = TransformBounds(BoneToWorld(i), Grown({}, shape.boneReaches[i]));
    if (!all) all = around;
    all->Encapsulate(around);
  }
  return all.value_or(Bounds());
}

const Mesh& SkinnedMeshRenderer::ShapedMesh() {
  const auto unused = [](float weight) { return weight == 0; };
  // An empty weight list counts as unused as well. Returning the mesh itself spares the copy and
  // lets this renderer share its mesh with others.
  if (mesh->blendShapes.empty() || std::all_of(blendShapeWeights.begin(), blendShapeWeights.end(), unused)) {
    // Forgetting the source makes `WorldBounds` go back to the plain mesh, and makes the next
    // shaping copy everything anew.
    shapedFrom_ = {};
    return *mesh;
  }
  if (shapedFrom_ == mesh && shapedWeights_ == blendShapeWeights) return *shaped_;

  if (!shaped_) shaped_ = CreateAsset<Mesh>();
  Mesh& shaped = *shaped_;
  // Positions and normals start afresh from the mesh each time, because the deltas are added in
  // place. Going from weight 0.5 to 0.7 on top of the old result would give 1.2.
  shaped.vertices = mesh->vertices;
  shaped.normals = mesh->normals;
  // These do not depend on the weights, so they are copied only when the source mesh changes.
  if (shapedFrom_ != mesh) {
    shaped.uv = mesh->uv;
    shaped.colors = mesh->colors;
    shaped.boneWeights = mesh->boneWeights;
    shaped.triangles = mesh->triangles;
    shaped.subMeshes = mesh->subMeshes;
    shaped.bindPoses = mesh->bindPoses;
  }
  const auto add = [](std::vector<Vector3>& values, const std::vector<Vector3>& deltas, float weight) {
    // The shorter of the two lengths bounds the loop, so a shape without normal deltas leaves the
    // normals alone.
    for (size_t i = 0; i < std::min(values.size(), deltas.size()); ++i) values[i] += deltas[i] * weight;
  };
  for (size_t i = 0; i < std::min(blendShapeWeights.size(), mesh->blendShapes.size()); ++i) {
    add(shaped.vertices, mesh->blendShapes[i].deltaVertices, blendShapeWeights[i]);
    add(shaped.normals, mesh->blendShapes[i].deltaNormals, blendShapeWeights[i]);
  }
  shaped.Apply();
  // Recorded together with the weights once the copy is complete; the early return above relies on
  // the pair describing what `shaped_` holds.
  shapedFrom_ = mesh;
  shapedWeights_ = blendShapeWeights;
  return shaped;
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
  if (!mesh) return;
  std::optional<size_t> firstBone;
  if (IsSkinned()) {
    firstBone = list.bones.size();
    // The bind pose takes a vertex from the mesh into the bone's space, and the bone takes it on
    // into the world. One matrix is added for each bind pose, even where `bones` is shorter, so
    // that the vertices' bone indices stay valid.
    for (size_t i = 0; i < mesh->bindPoses.size(); ++i) list.bones.emplace_back(BoneToWorld(i) * mesh->bindPoses[i]);
  }
  list.AddMesh(*this, ShapedMesh(), transform().LocalToWorld(), firstBone);
}

QUORVEL_REGISTER(MeshRenderer);
QUORVEL_REGISTER(SkinnedMeshRenderer);

}  // namespace quorvel
