/*
 * Keeps the list of enabled image effects and turns ".frag" files into `EffectShader` assets
 * holding their text unchanged. An effect finds its shader in `Awake`, joins the list when enabled
 * and leaves it when disabled.
 */
#include "engine/render/image_effect.h"

#include "engine/base/per_run.h"
#include "engine/content/resource_file.h"
#include "engine/content/resources.h"

namespace quorvel {
namespace {

PerRun<std::vector<ImageEffect*>> effects;

void LoadShader(ResourceFile& file, std::string_view bytes) { file.AddAsset<EffectShader>().source = bytes; }

const ResourceFormat fragmentShader(".frag", &LoadShader, {&kindOf<EffectShader>});

}  // namespace

void ImageEffect::Describe(TypeBuilder<ImageEffect>& type) { type.Field("shader", &ImageEffect::shader); }

std::span<ImageEffect* const> ImageEffect::All() { return *effects; }

void ImageEffect::Awake() {
  // A shader that was already assigned wins; the effect's own is loaded just for an empty handle.
  // If that fails too, the error is logged and the handle stays empty.
  if (!shader) shader = Resources::Load<EffectShader>(DefaultShader());
  if (!shader) LogError(*this, "there is no shader \"{}\"", DefaultShader());
}

void ImageEffect::OnEnable() { effects->push_back(this); }
void ImageEffect::OnDisable() { std::erase(*effects, this); }

QUORVEL_REGISTER(EffectShader);
QUORVEL_REGISTER(ImageEffect);

}  // namespace quorvel
