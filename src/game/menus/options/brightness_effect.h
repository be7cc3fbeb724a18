#pragma once

#include "engine/render/image_effect.h"

namespace quorvel {

class BrightnessEffect final : public ImageEffect {
public:
  float _Brightness = 1;
  float _Contrast = 1;

  static void Describe(TypeBuilder<BrightnessEffect>& type);

  /// Added where it is missing; empty without a main camera.
  static Handle<BrightnessEffect> OfMainCamera();

  void SetBrightness(float brightness) { _Brightness = brightness; }
  void SetContrast(float contrast) { _Contrast = contrast; }

  bool OnRenderImage(Material& material) override;

private:
  std::string_view DefaultShader() const override { return "Shaders/BrightnessContrast"; }
};

}  // namespace quorvel
