/*
 * Moves the HUD switch, contrast, brightness, music and sound between the settings store, the
 * fields of the component and the controls. At the start all stored values are read into the
 * fields, then the `game_setX` methods bring the controls and the audio into line with them. A
 * change by the player goes the other way, from the control into both the store and the field.
 * Both directions of music and of sound end in a shared Apply method, so the audio follows the
 * field in either case.
 */
#include "game/menus/options/kit_game_options.h"

#include "core/services/audio_manager.h"
#include "game/menus/audio/mirrowen.h"
#include "game/menus/stored_keys.h"

namespace quorvel {
namespace {

constexpr std::string_view kHudKey = "toggleHud";
constexpr std::string_view kHudNameKey = "HUD_name";
constexpr std::string_view kContrastKey = "contrastValue";
constexpr std::string_view kBrightnessKey = "brightnessValue";
constexpr std::string_view kSoundKey = "soundValue";

// Returns what it stored, so that the caller can update its field in the same step. If the slider
// is absent, neither the store nor the field changes.
float Store(std::string_view key, const Slider& slider) {
  SettingsStore().SetFloat(key, slider.value);
  return slider.value;
}

/// A picture at 0 could not be seen to put it right.
void ShowPictureValue(float& value, Slider& slider) {
  // Changes the caller's field as well as the slider: a stored 0 becomes 1 in both. The store
  // keeps its 0 until the slider is next taken.
  if (value == 0) value = 1;
  slider.SetValue(value);
}

// Null when there is no sound player, so callers test the result before they use it.
Mirrowen_Helper* FindSound(std::string_view name) {
  return Mirrowen::Instance() ? Mirrowen::Instance()->Find(name) : nullptr;
}

}  // namespace

void OptionsController_Game::Describe(TypeBuilder<OptionsController_Game>& type) {
  using Self = OptionsController_Game;
  type.Field("HUD_name", &Self::HUD_name)
      .Field("HUD_text", &Self::HUD_text)
      .Field("contrast_slider", &Self::contrast_slider)
      .Field("brightness_slider", &Self::brightness_slider)
      .Field("music_slider", &Self::music_slider)
      .Field("sound_slider", &Self::sound_slider)
      .Reading("toggleHud", &Self::toggleHud)
      .Operation("game_setDefaults", &Self::game_setDefaults)
      .Operation("game_toggleHUD", &Self::game_toggleHUD)
      .Operation("game_setHUD", &Self::game_setHUD)
      .Operation("game_Contrast", &Self::game_Contrast)
      .Operation("game_setContrast", &Self::game_setContrast)
      .Operation("game_Brightness", &Self::game_Brightness)
      .Operation("game_setBrightness", &Self::game_setBrightness)
      .Operation("game_Music", &Self::game_Music)
      .Operation("game_setMusic", &Self::game_setMusic)
      .Operation("game_Sound", &Self::game_Sound)
      .Operation("game_setSound", &Self::game_setSound);
}
QUORVEL_REGISTER(OptionsController_Game);

void OptionsController_Game::game_setDefaults() {
  const KeyValueStore& store = SettingsStore();
  // All the fields are filled before the first `game_setX` call, since those methods read the
  // fields and not the store.
  toggleHud = store.GetInt(kHudKey);
  contrastValue = store.GetFloat(kContrastKey, 1);
  brightnessValue = store.GetFloat(kBrightnessKey, 1);
  musicValue = store.GetFloat(kMusicValueKey, 1);
  soundValue = store.GetFloat(kSoundKey, 1);
  game_setHUD();
  game_setMusic();
  game_setSound();
  // These two sliders are optional; without one, its field keeps the value just read, even a 0.
  if (contrast_slider) game_setContrast();
  if (brightness_slider) game_setBrightness();
}

void OptionsController_Game::game_toggleHUD() {
  // Anything but 1 turns into 1, so a stray stored value such as 5 becomes a plain switch at the
  // first press.
  toggleHud = toggleHud == 1 ? 0 : 1;
  TryStep(*this, [&] { HUD_text->text = toggleHud ? "On" : "Off"; });
  SettingsStore().SetString(kHudNameKey, toggleHud ? "" : HUD_name);
  SettingsStore().SetInt(kHudKey, toggleHud);
  Mirrowen::Cue(kHoverSound);
}

void OptionsController_Game::game_setHUD() {
  TryStep(*this, [&] { HUD_text->text = toggleHud == 1 ? "On" : "Off"; });
  SettingsStore().SetString(kHudNameKey, toggleHud == 1 ? HUD_name : "");
}

void OptionsController_Game::game_Contrast() {
  TryStep(*this, [&] { contrastValue = Store(kContrastKey, *contrast_slider); });
}

void OptionsController_Game::game_setContrast() {
  TryStep(*this, [&] { ShowPictureValue(contrastValue, *contrast_slider); });
}

void OptionsController_Game::game_Brightness() {
  TryStep(*this, [&] { brightnessValue = Store(kBrightnessKey, *brightness_slider); });
}

void OptionsController_Game::game_setBrightness() {
  TryStep(*this, [&] { ShowPictureValue(brightnessValue, *brightness_slider); });
}

void OptionsController_Game::game_Music() {
  // If there is no slider, musicValue stays as it was and the line below applies that value again.
  TryStep(*this, [&] { musicValue = Store(kMusicValueKey, *music_slider); });
  ApplyMusicVolume();
}

void OptionsController_Game::game_setMusic() {
  // When the sound is not found, a source that was set earlier stays in use.
  if (const Mirrowen_Helper* music = FindSound(kMusicSound)) musicSource = music->source;
  // Starts the music only when it is silent, so that opening the options again does not restart
  // the track.
  if (musicSource && !musicSource->IsPlaying()) musicSource->Play();
  TryStep(*this, [&] { music_slider->SetValue(musicValue); });
  ApplyMusicVolume();
}

void OptionsController_Game::game_Sound() {
  TryStep(*this, [&] { soundValue = Store(kSoundKey, *sound_slider); });
  ApplySoundVolume();
}

void OptionsController_Game::game_setSound() {
  TryStep(*this, [&] { sound_slider->SetValue(soundValue); });
  ApplySoundVolume();
}

// Sets the menu's own music source and the audio manager's global music volume, so that both
// follow the one slider.
void OptionsController_Game::ApplyMusicVolume() {
  if (musicSource) musicSource->volume = musicValue;
  AudioManager::Instance()->SetGlobalMusicVolume(musicValue);
}

void OptionsController_Game::ApplySoundVolume() {
  // Hover and click are set by name because the music sits in the same player and has a slider of
  // its own.
  for (const std::string_view name : {kHoverSound, kClickSound}) {
    if (Mirrowen_Helper* sound = FindSound(name)) sound->volume = soundValue;
  }
  AudioManager::Instance()->SetGlobalSoundVolume(soundValue);
  Selectable::SetSoundVolume(soundValue);
}

}  // namespace quorvel
