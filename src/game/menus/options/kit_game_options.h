#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace quorvel {

/// The game options of the panel menu. Each `game_X` takes a change from its control, and each `game_setX` shows and
/// applies the value that it holds.
class OptionsController_Game final : public Component {
public:
  std::string HUD_name;
  Handle<Text> HUD_text;
  int toggleHud = 1;
  Handle<Slider> contrast_slider, brightness_slider, music_slider, sound_slider;
  float contrastValue = 1, brightnessValue = 1, musicValue = 1, soundValue = 1;
  Handle<AudioSource> musicSource;

  static void Describe(TypeBuilder<OptionsController_Game>& type);

  void game_setDefaults();
  void game_toggleHUD();
  void game_setHUD();
  void game_Contrast();
  void game_setContrast();
  void game_Brightness();
  void game_setBrightness();
  void game_Music();
  void game_setMusic();
  void game_Sound();
  void game_setSound();

  void Start() override { game_setDefaults(); }

private:
  void ApplyMusicVolume();
  void ApplySoundVolume();
};

}  // namespace quorvel
