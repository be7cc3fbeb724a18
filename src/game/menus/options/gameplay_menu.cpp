/*
 * Ties three sliders to stored settings in both directions. At the start each getter reads its
 * stored value, or 1 when there is none, puts it on the slider and calls the matching setter,
 * which reads the slider back, applies the value and stores it. The slider is thus the one source
 * of what gets applied, and a setter called by itself runs just the second half of that path.
 */
#include "core/services/audio_manager.h"
#include "engine/ui/slider.h"
#include "game/menus/audio/mirrowen.h"
#include "game/menus/options/brightness_effect.h"
#include "game/menus/stored_keys.h"

namespace quorvel::Zeddar {

/// The sliders for brightness, contrast and volume. It applies the stored values when it starts.
class GameplayMenuController final : public Component {
public:
  Handle<quorvel::BrightnessEffect> BrightnessEffect;  ///< When none, that of the main camera, which gets one.
  Handle<Slider> BrightnessSlider, ContrastSlider, SoundSlider;

  static void Describe(TypeBuilder<GameplayMenuController>& type) {
    using Self = GameplayMenuController;
    type.Field("BrightnessEffect", &Self::BrightnessEffect)
        .Field("BrightnessSlider", &Self::BrightnessSlider)
        .Field("ContrastSlider", &Self::ContrastSlider)
        .Field("SoundSlider", &Self::SoundSlider)
        .Operation("GetBrightness", &Self::GetBrightness)
        .Operation("GetContrast", &Self::GetContrast)
        .Operation("GetSounds", &Self::GetSounds)
        .Operation("SetBrightness", &Self::SetBrightness)
        .Operation("SetContrast", &Self::SetContrast)
        .Operation("SetSounds", &Self::SetSounds);
  }

  void Start() override {
    // This comes before the getters, because they end in setters that pass brightness and contrast
    // on to the effect.
    if (!BrightnessEffect) BrightnessEffect = quorvel::BrightnessEffect::OfMainCamera();
    GetBrightness();
    GetContrast();
    GetSounds();
  }

  void GetBrightness() {
    // A failure here, such as an absent slider, stays within the step, so the settings after it
    // are still restored.
    TryStep(*this, [&] { BrightnessSlider->SetValue(SettingsStore().GetFloat(kBrightnessKey, 1)); });
    SetBrightness();
  }

  void GetContrast() {
    TryStep(*this, [&] { ContrastSlider->SetValue(SettingsStore().GetFloat(kContrastKey, 1)); });
    SetContrast();
  }

  void GetSounds() {
    TryStep(*this, [&] { SoundSlider->SetValue(SettingsStore().GetFloat(kSoundsValueKey, 1)); });
    SetSounds();
  }

  // Without its slider a setter has no value to apply.
  void SetBrightness() {
    TryStep(*this, [&] {
      // Without an effect the value is still stored, so it takes hold the next time the screen
      // starts with one.
      if (BrightnessEffect) BrightnessEffect->SetBrightness(BrightnessSlider->value);
      SettingsStore().SetFloat(kBrightnessKey, BrightnessSlider->value);
    });
  }

  void SetContrast() {
    TryStep(*this, [&] {
      if (BrightnessEffect) BrightnessEffect->SetContrast(ContrastSlider->value);
      SettingsStore().SetFloat(kContrastKey, ContrastSlider->value);
    });
  }

  void SetSounds() {
    const Handle<Mirrowen> player = Mirrowen::Instance();
    float volume = 0;
    // Without a sound player or a slider nothing is applied or stored, and the stored volume stays
    // as it was.
    if (!player || !TryStep(*this, [&] { volume = SoundSlider->value; })) return;
    // One slider levels all the player's sounds: at 0.4 each entry and its source get 0.4,
    // whatever they had before.
    for (Mirrowen_Helper& sound : player->helper) sound.source->volume = sound.volume = volume;
    AudioManager::Instance()->SetGlobalMastrVolume(volume);
    Selectable::SetSoundVolume(volume);
    SettingsStore().SetFloat(kSoundsValueKey, volume);
  }

private:
  // These two keys differ from those of the panel menu's game options, so the two screens keep
  // separate values.
  static constexpr std::string_view kBrightnessKey = "_BrightnessValue";
  static constexpr std::string_view kContrastKey = "_ContrastValue";
};
QUORVEL_REGISTER_AS(GameplayMenuController, "Zeddar.GameplayMenuController");

}  // namespace quorvel::Zeddar
