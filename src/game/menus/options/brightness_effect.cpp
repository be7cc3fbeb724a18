/*
 * Holds the brightness and contrast of a camera image and passes them to the effect's material,
 * with 1 as the neutral value of both.
 */
#include "game/menus/options/brightness_effect.h"

#include "engine/render/camera.h"

namespace quorvel {

void BrightnessEffect::Describe(TypeBuilder<BrightnessEffect>& type) {
  using Self = BrightnessEffect;
  type.Field("_Brightness", &Self::_Brightness).Field("_Contrast", &Self::_Contrast);
  type.Operation("SetBrightness", &Self::SetBrightness).Operation("SetContrast", &Self::SetContrast);
}
QUORVEL_REGISTER(BrightnessEffect);

Handle<BrightnessEffect> BrightnessEffect::OfMainCamera() {
  const Camera* camera = Camera::Main();
  return camera ? camera->gameObject().GetOrAddComponent<BrightnessEffect>() : nullptr;
}

// Both values are written in any case, but the result is true only if one differs from 1, as with
// 1.2 and 1.
bool BrightnessEffect::OnRenderImage(Material& material) {
  material.SetFloat("_Brightness", _Brightness);
  material.SetFloat("_Contrast", _Contrast);
  return _Brightness != 1 || _Contrast != 1;
}

}  // namespace quorvel
