#include "engine/render/image_effect.h"

namespace quorvel {

/// Blurs the world behind a menu.
class BlurEffect final : public ImageEffect {
public:
  float radius = 0;  ///< As a share of the screen's height; 0.01 is strong.

  static void Describe(TypeBuilder<BlurEffect>& type) { type.Field("radius", &BlurEffect::radius); }

  bool OnRenderImage(Material& material) override {
    material.SetFloat("_Radius", radius);
    return radius > 0;
  }

private:
  std::string_view DefaultShader() const override { return "Shaders/Blur"; }
};
QUORVEL_REGISTER(BlurEffect);

}  // namespace quorvel
