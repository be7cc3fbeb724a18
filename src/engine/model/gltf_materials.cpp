/*
 * Turns each glTF material into an engine material and imports the textures that serve as base
 * color. The result keeps the file's order, because primitives name their material by index. A
 * texture is decoded when the first material asks for it and shared by the later ones.
 */
#include "engine/model/gltf_materials.h"

#include "engine/graphics/color_space.h"

namespace quorvel {
namespace {

// Clamps linear factors and converts them to sRGB. A list of three numbers gets an alpha of 1, and
// a shorter one gives `missing`.
Color ReadColor(const std::vector<double>& linear, const Color& missing) {
  if (linear.size() < 3) return missing;
  const auto channel = [&](size_t i) { return i < linear.size() ? Clamp01(ToFloat(linear[i])) : 1; };
  return ToSrgb(Color{channel(0), channel(1), channel(2), channel(3)});
}

Handle<Texture2D> ImportTexture(const GltfFile& file, int index, ResourceFile& resource) {
  const tinygltf::Texture& source = ItemAt(file->textures, index, "texture");
  if (source.source == -1 && !source.extensions.empty()) {
    throw Error("texture {} needs the extension {}, which is not read here", index, source.extensions.begin()->first);
  }
  // Must come before the next line, which uses the index unchecked: this call throws when the
  // texture has no source or a wrong one.
  const std::span<const uint8_t> bytes = file.ImageBytes(source.source);
  const tinygltf::Image& image = file->images[source.source];
  // Embedded data of a kind that tinygltf does not know, it takes for a file's name.
  const std::string_view kind = image.uri.starts_with("data:")
                                    ? std::string_view(image.uri).substr(5, image.uri.find_first_of(";,") - 5)
                                    : std::string_view(image.mimeType);
  // For "data:image/webp;base64,..." the kind is "image/webp", which is refused by name. An empty
  // kind, as for a picture in a file of its own, is left for `Decode` to judge.
  if (!kind.empty() && kind != "image/png" && kind != "image/jpeg") {
    throw Error("image {} is embedded as \"{}\"; only PNG and JPEG pictures are read", source.source,
                kind.substr(0, 40));
  }
  if (bytes.empty()) throw Error("the picture \"{}\" is missing", image.uri.substr(0, 80));
  Texture2D& texture = resource.AddAsset<Texture2D>(NameOr(source.name, "Texture", index));
  if (std::string error; !texture.Decode(bytes, error, fmt::format("{}: image {}", resource.fileName, source.source)))
    throw Error("image {}: {}", source.source, error);
  // Only decoding tells how large the picture is, so it is charged afterwards.
  file.Spend(texture.ByteSize());
  // The mode along the first axis decides for the whole texture. Any mode but clamping leaves the
  // texture's default.
  if (source.sampler != -1 &&
      ItemAt(file->samplers, source.sampler, "sampler").wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) {
    texture.wrapMode = TextureWrapMode::Clamp;
  }
  return texture;
}

void ReadExtensions(const tinygltf::ExtensionMap& extensions, Material& material) {
  // This extension has nothing to read: being there is its whole meaning.
  if (extensions.contains("KHR_materials_unlit")) material.shading = Shading::Unlit;
  const auto glow = extensions.find("KHR_materials_emissive_strength");
  if (glow != extensions.end() && glow->second.Has("emissiveStrength")) {
    material.emissionIntensity = ToFloat(glow->second.Get("emissiveStrength").GetNumberAsDouble());
  }
}

}  // namespace

std::vector<Handle<Material>> ImportMaterials(const GltfFile& file, ResourceFile& resource) {
  // Keyed by the file's texture index, so that materials naming the same texture get the same
  // asset.
  std::map<int, Handle<Texture2D>> textures;
  std::vector<Handle<Material>> materials;
  for (const tinygltf::Material& source : file->materials) {
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    Material& material = resource.AddAsset<Material>(NameOr(source.name, "Material", materials.size()));
    material.color = ReadColor(surface.baseColorFactor, kWhite);
    // The factor is meant to scale the emissive texture, which is not read here. Used without it,
    // the factor would make the whole surface glow, so such a material gets black.
    material.emission = source.emissiveTexture.index == -1 ? ReadColor(source.emissiveFactor, kBlack) : kBlack;
    // Roughness is the opposite of smoothness: 0.25 becomes 0.75.
    material.smoothness = Clamp01(1 - ToFloat(surface.roughnessFactor));
    material.metallic = Clamp01(ToFloat(surface.metallicFactor));
    material.doubleSided = source.doubleSided;
    if (source.alphaMode == "BLEND") material.blend = BlendMode::Alpha;
    // The cutoff has a meaning only in this mode; in others the material keeps its default.
    if (source.alphaMode == "MASK") material.alphaCutoff = ToFloat(source.alphaCutoff);
    if (const int index = surface.baseColorTexture.index; index != -1) {
      if (!textures.contains(index)) textures[index] = ImportTexture(file, index, resource);
      material.mainTexture = textures[index];
    }
    ReadExtensions(source.extensions, material);
    materials.push_back(material);
  }
  return materials;
}

}  // namespace quorvel
