/*
 * Turns batches of surfaces into draw calls, choosing for each a shader compiled with just the
 * features it uses. `Prepare` sends the instances, shapes and bones of a list, and `Draw` then
 * takes batches whose ranges point into that data, so the two have to be given the same list, in
 * that order. For each batch `GatherLamps` counts the lamps first, as the count is part of what
 * `VariantFor` looks up.
 */
#include "engine/render/gl/surface_pass.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/render/gl/probe_map.h"
#include "engine/render/gl/scene_block.h"
#include "engine/render/gl/surface_shader.h"

namespace quorvel::gl {
namespace {

constexpr int kBonesPerRow = 256;

}  // namespace

// The macros come first in both stages, so that the shared source and both halves agree on the
// features. A uniform that a variant leaves out has location -1, which OpenGL ignores, so `Draw`
// can set most of them without asking.
SurfacePass::Variant::Variant(std::string_view macros)
    : program("surface", {macros, kSceneSource, kSurfaceVertex}, {macros, kSceneSource, kSurfaceFragment}),
      bonesPerVertex(program.Uniform("uBonesPerVertex")),
      textureScale(program.Uniform("uTextureScale")),
      smoothnessAndMetallic(program.Uniform("uSmoothnessAndMetallic")),
      alphaCutoff(program.Uniform("uAlphaCutoff")),
      fog(program.Uniform("uFog")),
      lampPlaces(program.Uniform("uLampPlaces")),
      lampLights(program.Uniform("uLampLights")) {}

const SurfacePass::Variant& SurfacePass::VariantFor(const SurfaceState& state, const Lighting& lighting, int lamps) {
  // Features that matter only to lit surfaces are masked by `state.lit`, so unlit ones share a
  // variant whatever the shadows of the view.
  const std::pair<std::string_view, bool> features[] = {
      {"DEPTH_ONLY", lighting.depthOnly},
      {"LIT", state.lit},
      {"SHADOWS", state.lit && lighting.shadows != LightShadows::None},
      {"SOFT_SHADOWS", state.lit && lighting.shadows == LightShadows::Soft},
      {"DOUBLE_SIDED", state.lit && state.doubleSided},
      {"GLOSSY", state.smoothness > 0},
      {"PROBE", state.probe && lighting.probes},
      {"SKINNED", state.skinned},
      {"TEXTURED", state.texture != nullptr},
      {"SOFT_SPOT", state.softSpot},
      {"CUTOUT", state.alphaCutoff > 0},
      {"DISSOLVES", state.dissolves},
      {"BLENDED", state.blend == BlendMode::Alpha},
      {"ADDITIVE", state.blend == BlendMode::Additive},
  };
  // The lamps' loop has a fixed length, which is much the faster. There are only as many lengths as lamps a view may
  // have, so a muzzle flash compiles none of them more than once.
  uint32_t key = 0;
  // Each feature is one bit, the first one highest, and the lamps take the lowest four, which hold
  // up to 15. A surface that is only lit, by 2 lamps, gets 4096 * 16 + 2 = 65538. A feature added
  // to the table finds its own place in the key.
  for (const auto& [macro, on] : features) key = key << 1 | on;
  key = key << 4 | static_cast<uint32_t>(lamps);
  if (const auto known = variants_.find(key); known != variants_.end()) return known->second;

  std::string macros = fmt::format("#define BONES_PER_ROW {}\n", kBonesPerRow);
  if (lamps > 0) macros += fmt::format("#define LAMPS {}\n", lamps);
  for (const auto& [macro, on] : features) {
    if (on) macros += fmt::format("#define {}\n", macro);
  }
  // The variant is built in place, as a `Program` can be neither copied nor moved, and a map keeps
  // references to it valid as others are added. One that failed to compile is kept too, so it is
  // not tried again for each batch.
  return variants_.try_emplace(key, macros).first->second;
}

int SurfacePass::GatherLamps(const DrawBatch& batch, const Lighting& lighting) {
  if (!batch.state.lit) return 0;
  int count = 0;
  // The arrays hold `kMaxLamps`, so the list may not be longer; `SceneBlock::For` keeps to that.
  for (const Lamp& lamp : lighting.lamps) {
    if (!lamp.Reaches(batch.bounds)) continue;
    lampPlaces_[count] = lamp.place;
    lampLights_[count++] = lamp.light;
  }
  return count;
}

void SurfacePass::Prepare(DrawList& list) {
  Fill(GL_ARRAY_BUFFER, instances_, list.instances);
  if (!list.indices.empty()) shapes_.Send(list.vertices, list.indices, GL_STREAM_DRAW);
  if (list.bones.empty()) return;

  // The texture is sent in whole rows, so the list is padded to fill the last one: 300 bones make
  // 2 rows and grow to 512. Without the padding the upload would read past the end of the list.
  const int rows = (static_cast<int>(list.bones.size()) + kBonesPerRow - 1) / kBonesPerRow;
  list.bones.resize(static_cast<size_t>(rows) * kBonesPerRow);
  BindTexture(kBoneUnit, GL_TEXTURE_2D, bones_);
  // The texture only grows; a smaller list overwrites its first rows. A bone takes three texels of
  // four floats, so a row is 768 texels wide.
  if (rows > boneRows_) {
    boneRows_ = rows;
    ForgetFailures();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kBonesPerRow * 3, rows, 0, GL_RGBA, GL_FLOAT, nullptr);
    // OpenGL ES 3.0 does not filter 32-bit floats, and blending neighbouring texels would mix up
    // the rows of the matrices anyway.
    SetSampling(GL_TEXTURE_2D, GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
    MadeWell(fmt::format("the poses of {} bones", rows * kBonesPerRow));
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kBonesPerRow * 3, rows, GL_RGBA, GL_FLOAT, list.bones.data());
}

// Instanced draws in OpenGL ES 3.0 start at instance 0, so a batch is reached by moving the
// attributes instead: with `first` 10 they all begin 10 instances into the buffer. The pointers
// are stored in the bound vertex array, so that has to be bound before this is called.
void SurfacePass::PointAtInstances(size_t first) const {
  static constexpr std::pair<int, size_t> kSizesAndOffsets[] = {
      {4, offsetof(SurfaceInstance, toWorld)},
      {4, offsetof(SurfaceInstance, toWorld) + sizeof(Vector4)},
      {4, offsetof(SurfaceInstance, toWorld) + 2 * sizeof(Vector4)},
      {4, offsetof(SurfaceInstance, color)},
      {4, offsetof(SurfaceInstance, emission)},   // With `dissolve`.
      {2, offsetof(SurfaceInstance, firstBone)},  // With `receivesShadows`.
  };
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  GLuint location = kFirstOfInstance;
  for (const auto& [size, offset] : kSizesAndOffsets) {
    SetAttribute(location, size, GL_FLOAT, sizeof(SurfaceInstance), first * sizeof(SurfaceInstance) + offset);
    // A divisor of 1 moves the input on once per instance and not once per vertex.
    glVertexAttribDivisor(location++, 1);
  }
}

void SurfacePass::Draw(std::span<const DrawBatch> batches, const Lighting& lighting) {
  BindTexture(kBoneUnit, GL_TEXTURE_2D, bones_);
  for (const DrawBatch& batch : batches) {
    const SurfaceState& state = batch.state;
    const int lamps = GatherLamps(batch, lighting);
    const Variant& variant = VariantFor(state, lighting, lamps);
    // `Use` also makes the program current, which the uniforms set below depend on.
    if (!variant.program.Use()) continue;

    if (state.mesh) {
      glUniform1i(variant.bonesPerVertex, BindMesh(*state.mesh).bonesPerVertex);
    } else {
      glBindVertexArray(shapes_.array);
    }
    PointAtInstances(batch.firstInstance);
    if (state.texture) BindMainTexture(*state.texture, TextureUse::Surface);
    if (state.probe && lighting.probes) CopyIn<ProbeMap>(state.probe->device).Bind();
    glUniform2f(variant.textureScale, state.textureScale.x, state.textureScale.y);
    glUniform2f(variant.smoothnessAndMetallic, state.smoothness, state.metallic);
    glUniform1f(variant.alphaCutoff, state.alphaCutoff);
    glUniform1f(variant.fog, state.fog ? 1 : 0);
    if (lamps > 0) {
      glUniform4fv(variant.lampPlaces, lamps, &lampPlaces_[0].x);
      glUniform4fv(variant.lampLights, lamps, &lampLights_[0].x);
    }
    SetEnabled(GL_CULL_FACE, !state.doubleSided);
    // Mirroring reverses the winding of the triangles, so the front is reversed with it; otherwise
    // culling would remove the outside and show the inside.
    glFrontFace(state.mirrored ? GL_CCW : GL_CW);
    DrawTriangles(batch.range.firstIndex, batch.range.indexCount, batch.instanceCount);
  }
}

}  // namespace quorvel::gl
