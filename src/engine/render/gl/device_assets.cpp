/*
 * Keeps the device's copies of meshes and textures in step with the assets. Binding an asset makes
 * its copy if there is none, sends the data if the copy is stale, and leaves it bound for the draw
 * that follows. For textures the sampling is worked out at each bind and set again only when it
 * differs from what the copy last had.
 */
#include "engine/render/gl/device_assets.h"

#include <cstring>

#include "engine/base/log.h"

#include "engine/render/quality_settings.h"

namespace quorvel::gl {
namespace {

// From GL_EXT_texture_filter_anisotropic.
constexpr GLenum kTextureAnisotropy = 0x84FE;
constexpr GLenum kLargestAnisotropy = 0x84FF;

float BestAnisotropy() {
  // Asked once and kept, so the first call needs a current context. Without the extension the
  // answer stays 1, which also tells `BindMainTexture` not to set the parameter.
  static const float best = [] {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    float largest = 1;
    if (extensions && std::strstr(extensions, "GL_EXT_texture_filter_anisotropic")) {
      glGetFloatv(kLargestAnisotropy, &largest);
    }
    return std::min(largest, 8.f);
  }();
  return best;
}

struct Sampling {
  GLint wrap = 0;
  int largestLevel = 0;
  float anisotropy = 1;

  bool operator==(const Sampling&) const = default;
};

struct DeviceTexture : DeviceCopy {
  Texture name;
  Sampling sampling;
};

void SendPixels(const Texture2D& texture) {
  ForgetFailures();
  const bool alpha = texture.Format() == TextureFormat::Alpha;
  // Mipmaps are generated from the base level down. An earlier bind may have raised it for the
  // texture limit, so it goes back to 0 first.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  // Rows are packed tightly. With the default alignment of 4, a one-byte format 5 pixels wide
  // would be read as 8 bytes a row.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0,
               alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.Pixels().data());
  // An alpha texture is stored in the red channel. The swizzle makes it read as white with that
  // alpha, so shaders need no case of their own for it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, alpha ? GL_ONE : GL_RED);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, alpha ? GL_ONE : GL_GREEN);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, alpha ? GL_ONE : GL_BLUE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alpha ? GL_RED : GL_ALPHA);
  if (texture.mipmaps && !texture.Pixels().empty()) glGenerateMipmap(GL_TEXTURE_2D);
  MadeWell(fmt::format("the texture \"{}\" of {}x{} pixels", texture.name, texture.Width(), texture.Height()));
}

Sampling SamplingFor(const Texture2D& texture, TextureUse use) {
  Sampling sampling{GL_CLAMP_TO_EDGE};
  if (use == TextureUse::Canvas) return sampling;
  if (texture.wrapMode == TextureWrapMode::Repeat) sampling.wrap = GL_REPEAT;
  if (texture.mipmaps) {
    const QualitySettings& quality = QualitySettings::Current();
    // The index of the 1x1 level: 8 for a texture of 256x64, so a limit of 10 is cut to 8. The 1
    // in the list keeps an empty texture from asking for the logarithm of 0.
    const int smallestLevel = std::ilogb(std::max({texture.Width(), texture.Height(), 1}));
    sampling.largestLevel = Clamp(quality.masterTextureLimit, 0, smallestLevel);
    if (quality.anisotropicFiltering) sampling.anisotropy = BestAnisotropy();
  }
  return sampling;
}

void SendSkin(const Mesh& mesh, DeviceMesh& copy) {
  copy.bonesPerVertex = 0;
  if (mesh.boneWeights.empty()) return;
  Fill(GL_ARRAY_BUFFER, copy.skin, mesh.boneWeights, GL_STATIC_DRAW);
  // Passed as whole numbers, so bone 300 reaches the shader as 300 and not as 300/65535.
  SetAttribute(kBoneIndices, 4, GL_UNSIGNED_SHORT, sizeof(BoneWeight), offsetof(BoneWeight, bones), true);
  SetAttribute(kBoneWeights, 4, GL_FLOAT, sizeof(BoneWeight), offsetof(BoneWeight, weights));
  for (const BoneWeight& vertex : mesh.boneWeights) {
    // Finds the highest slot in use, not the number of weights: 0.5, 0, 0.5, 0 gives 3. Starting
    // at the most found so far means that the value can only rise.
    for (int i = copy.bonesPerVertex; i < 4; ++i) {
      if (vertex.weights[i] > 0) copy.bonesPerVertex = i + 1;
    }
  }
}

}  // namespace

void DeviceMesh::Send(std::span<const SurfaceVertex> newVertices, std::span<const uint32_t> newIndices, GLenum usage) {
  glBindVertexArray(array);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices, newIndices, usage);
  // `glVertexAttribPointer` records the buffer bound to GL_ARRAY_BUFFER at the time, so the
  // vertices go in after the indices and right before the attributes.
  Fill(GL_ARRAY_BUFFER, vertices, newVertices, usage);
  constexpr size_t kStride = sizeof(SurfaceVertex);
  SetAttribute(kPosition, 3, GL_FLOAT, kStride, offsetof(SurfaceVertex, position));
  SetAttribute(kNormal, 3, GL_FLOAT, kStride, offsetof(SurfaceVertex, normal));
  SetAttribute(kUv, 2, GL_FLOAT, kStride, offsetof(SurfaceVertex, uv));
  SetAttribute(kColor, 4, GL_UNSIGNED_SHORT, kStride, offsetof(SurfaceVertex, color));
}

const DeviceMesh& BindMesh(const Mesh& mesh) {
  DeviceMesh& copy = CopyIn<DeviceMesh>(mesh.device);
  glBindVertexArray(copy.array);
  // The flag is cleared before sending, so a mesh that the device refuses is logged once and not
  // sent again at every bind.
  if (!std::exchange(copy.stale, false)) return copy;

  static std::vector<SurfaceVertex> interleaved;
  interleaved.resize(mesh.vertices.size());
  for (size_t i = 0; i < interleaved.size(); ++i) {
    // Normals, coordinates and colours may be shorter than the positions or empty. What is lacking
    // becomes up, (0, 0) and white.
    interleaved[i] = {mesh.vertices[i], i < mesh.normals.size() ? mesh.normals[i] : kUp,
                      i < mesh.uv.size() ? mesh.uv[i] : Vector2(),
                      SurfaceVertex::Pack(i < mesh.colors.size() ? mesh.colors[i] : kWhite)};
  }
  ForgetFailures();
  copy.Send(interleaved, mesh.triangles, GL_STATIC_DRAW);
  SendSkin(mesh, copy);
  MadeWell(fmt::format("the mesh \"{}\" of {} vertices", mesh.name, mesh.vertices.size()));
  return copy;
}

void BindMainTexture(const Texture2D& texture, TextureUse use) {
  DeviceTexture& copy = CopyIn<DeviceTexture>(texture.device);
  BindTexture(kMainUnit, GL_TEXTURE_2D, copy.name);
  const bool changed = std::exchange(copy.stale, false);
  if (changed) SendPixels(texture);

  const Sampling sampling = SamplingFor(texture, use);
  // One texture may serve both a canvas and a surface, and the quality settings may change, so an
  // unchanged texture can still need new sampling.
  if (!changed && sampling == copy.sampling) return;
  copy.sampling = sampling;
  SetSampling(GL_TEXTURE_2D, texture.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR, GL_LINEAR, sampling.wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, sampling.largestLevel);
  if (BestAnisotropy() > 1) glTexParameterf(GL_TEXTURE_2D, kTextureAnisotropy, sampling.anisotropy);
}

}  // namespace quorvel::gl
