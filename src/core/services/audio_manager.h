#pragma once

#include <array>

#include "core/save/saveable_service.h"
#include "core/services/audio_buffer.h"

namespace quorvel {

/// The global volumes, as a profile stores them.
struct Volume {
  float mastr = 1;
  float music = 1;
  float sound = 1;
  float voice = 1;

  static void Describe(TypeBuilder<Volume>& type);
};

/// Plays music, sounds and voices on fixed pools of sources that outlive scenes. When a pool is full, the oldest
/// request gives way. Fades are in seconds of game time; without a mixer group a clip plays straight to the output.
class AudioManager final : public SaveableService<AudioManager, Volume> {
public:
  static constexpr int MAX_MUSIC_SOURCES = 10;
  static constexpr int MAX_SOUND_SOURCES = 50;
  static constexpr int MAX_VOICE_SOURCES = 10;

  static constexpr int INDEX_VOLUME_MASTR = 0;
  static constexpr int INDEX_VOLUME_MUSIC = 1;
  static constexpr int INDEX_VOLUME_SOUND = 2;
  static constexpr int INDEX_VOLUME_VOICE = 3;

  using Clip = Handle<AudioClip>;
  using Mixer = Handle<AudioMixerGroup>;

  /// Music loops.
  void PlayMusic(Clip clip, float fadeIn = 0, float volume = 1, Mixer mixer = {});
  void PlaySound2D(Clip clip, float fadeIn = 0, float volume = 1, Mixer mixer = {});
  void PlaySound3D(Clip clip, float fadeIn, const Vector3& position, float spatialBlend, float pitch, float volume = 1,
                   Mixer mixer = {});
  void PlayVoice(Clip clip, float fadeIn = 0, float volume = 1, Mixer mixer = {});

  void StopMusic(Clip clip, float fadeOut = 0);
  /// Sounds and voices are matched by their clip's name.
  void StopSound2D(Clip clip, float fadeOut = 0) { sound2DSources.StopNamed(clip, fadeOut); }
  void StopSound3D(Clip clip, float fadeOut = 0) { sound3DSources.StopNamed(clip, fadeOut); }
  void StopSound(Clip clip, float fadeOut = 0);
  void StopVoice(Clip clip, float fadeOut = 0) { voiceSources.StopNamed(clip, fadeOut); }

  void StopAllMusic(float fadeOut = 0) { musicSources.StopAll(fadeOut); }
  void StopAllSounds(float fadeOut = 0);
  void StopAllVoices(float fadeOut = 0) { voiceSources.StopAll(fadeOut); }
  void StopAllAudios(float fadeOut = 0);

  // The setters need the instance, since it is the instance that saves the volumes.
  static float GetGlobalVolume(int index) { return GLOBAL_VOLUMES->values.at(index); }
  static float GetGlobalMastrVolume() { return GetGlobalVolume(INDEX_VOLUME_MASTR); }
  static float GetGlobalMusicVolume() { return GetGlobalVolume(INDEX_VOLUME_MUSIC); }
  static float GetGlobalSoundVolume() { return GetGlobalVolume(INDEX_VOLUME_SOUND); }
  static float GetGlobalVoiceVolume() { return GetGlobalVolume(INDEX_VOLUME_VOICE); }
  void SetGlobalVolume(int index, float volume) { GLOBAL_VOLUMES->values.at(index) = volume; }
  void SetGlobalMastrVolume(float volume) { SetGlobalVolume(INDEX_VOLUME_MASTR, volume); }
  void SetGlobalMusicVolume(float volume) { SetGlobalVolume(INDEX_VOLUME_MUSIC, volume); }
  void SetGlobalSoundVolume(float volume) { SetGlobalVolume(INDEX_VOLUME_SOUND, volume); }

  std::string GetUniqueName() override { return "volume"; }
  Volume GetSaveData() override;
  void ResetData() override { OnLoad({}); }
  void OnLoad(const Volume& record) override;

  void Awake() override;
  void Update() override;

private:
  struct Pool {
    std::vector<AudioBuffer> buffers;
    size_t index = 0;  ///< The slot used last.

    AudioBuffer& Next() { return buffers[index = (index + 1) % buffers.size()]; }
    void StopNamed(Clip clip, float fadeOut);
    void StopAll(float fadeOut);
  };

  struct Volumes {
    Volumes() { values.fill(1); }
    std::array<float, 4> values;
  };

  Pool CreatePool(std::string_view name, int size, int indexVolume);

  static inline PerRun<Volumes> GLOBAL_VOLUMES;
  Pool musicSources;
  Pool sound2DSources;
  Pool sound3DSources;
  Pool voiceSources;
};

}  // namespace quorvel
