/*
 * Stores the look of a surface and gives access to its numbers by property name. Names in a small
 * table lead to fields; other names go to a list of pairs. It also makes the plain materials that
 * stand in for missing ones, one for each pair of shading and blend mode, at first use.
 */
#include "engine/render/material.h"

#include <array>

#include "engine/base/per_run.h"

namespace quorvel {
namespace {

PerRun<std::array<Handle<Material>, 6>> plainMaterials;

float Material::*FieldOf(std::string_view property) {
  // Names are compared exactly, case included. A misspelt one is therefore no error: `SetFloat`
  // stores it among `otherFloats` and the field stays as it was.
  static constexpr std::pair<std::string_view, float Material::*> kFields[] = {
      {"_EmissionIntensity", &Material::emissionIntensity},
      {"_Glossiness", &Material::smoothness},
      {"_Metallic", &Material::metallic},
      {"_AlphaCutoff", &Material::alphaCutoff},
      {"_cutoff", &Material::dissolve},
  };
  for (const auto& [name, field] : kFields) {
    if (name == property) return field;
  }
  return nullptr;
}

}  // namespace

void Material::Describe(TypeBuilder<Material>& type) {
  type.Field("shading", &Material::shading);
  type.Field("blend", &Material::blend);
  type.Field("color", &Material::color);
  type.Field("mainTexture", &Material::mainTexture);
  type.Field("textureScale", &Material::textureScale);
  type.Field("emission", &Material::emission);
  type.Field("emissionIntensity", &Material::emissionIntensity);
  type.Field("smoothness", &Material::smoothness);
  type.Field("metallic", &Material::metallic);
  type.Field("alphaCutoff", &Material::alphaCutoff);
  type.Field("dissolve", &Material::dissolve);
  type.Field("doubleSided", &Material::doubleSided);
  type.Field("fog", &Material::fog);
}

void Material::SetFloat(std::string_view property, float value) {
  if (const auto field = FieldOf(property)) {
    this->*field = value;
    return;
  }
  // Removing the old entry first keeps each name in the list once; otherwise `GetFloat`, which
  // returns the first match, would go on giving the old value.
  std::erase_if(otherFloats, [&](const auto& other) { return other.first == property; });
  otherFloats.emplace_back(property, value);
}

float Material::GetFloat(std::string_view property) const {
  if (const auto field = FieldOf(property)) return this->*field;
  for (const auto& [other, value] : otherFloats) {
    if (other == property) return value;
  }
  // A property that was never set reads as 0, the same as one set to 0.
  return 0;
}

const Material& PlainMaterial(Shading shading, BlendMode blend) {
  // The index packs both enums: Additive and Unlit give 2 * 2 + 1 = 5, the last of the six slots.
  // A new shading or blend mode needs a larger array, and a third shading also a larger factor, or
  // two pairs would share a slot.
  Handle<Material>& material = (*plainMaterials)[static_cast<int>(blend) * 2 + static_cast<int>(shading)];
  if (!material) {
    material = CreateAsset<Material>();
    material->shading = shading;
    material->blend = blend;
  }
  // Callers with the same pair get the same object, so a change made to it would show on all of
  // them.
  return *material;
}

QUORVEL_REGISTER(Material);

}  // namespace quorvel
