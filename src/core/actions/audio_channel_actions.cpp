#include "core/actions/action.h"
#include "core/services/audio_manager.h"
#include "core/services/database_general.h"
#include "core/variables/properties.h"
#include "core/variables/targets.h"

namespace quorvel {

enum class MusicMixerType { None, Custom, DefaultMusicMixer };
enum class SoundMixerType { None, Custom, DefaultSoundMixer };

/// What the actions that play a clip share. The last kind of mixer stands for a group of the general settings.
template <class MixerType, Handle<AudioMixerGroup> DatabaseGeneral::*defaultGroup>
class PlayAction : public InstantAction {
public:
  using AudioMixerType = MixerType;

  Handle<AudioClip> audioClip;
  AudioMixerType audioMixer{2};
  Handle<AudioMixerGroup> mixerGroup;  ///< With `Custom`.
  float fadeIn = 0;                    ///< Seconds.
  float volume = 1;

protected:
  template <class Action>
  static TypeBuilder<Action>& DescribePlaying(TypeBuilder<Action>& type) {
    return type.Field("audioClip", &Action::audioClip)
        .Field("audioMixer", &Action::audioMixer)
        .Field("mixerGroup", &Action::mixerGroup)
        .Field("fadeIn", &Action::fadeIn)
        .Field("volume", &Action::volume);
  }

  Handle<AudioMixerGroup> Output() const {
    if (audioMixer == AudioMixerType::None) return nullptr;
    return audioMixer == AudioMixerType::Custom ? mixerGroup : (*DatabaseGeneral::Load()).*defaultGroup;
  }
};

using PlaySoundAction = PlayAction<SoundMixerType, &DatabaseGeneral::soundAudioMixer>;

/// Starts a loop of music, beside any that is playing.
class ActionPlayMusic final : public PlayAction<MusicMixerType, &DatabaseGeneral::musicAudioMixer> {
public:
  ActionPlayMusic() { fadeIn = 1; }

  static void Describe(TypeBuilder<ActionPlayMusic>& type) { DescribePlaying(type); }

  void Perform(Handle<GameObject>) override {
    AudioManager::Instance()->PlayMusic(audioClip, fadeIn, volume, Output());
  }
};
QUORVEL_REGISTER(ActionPlayMusic);

/// Plays a sound that is the same everywhere.
class ActionPlaySound final : public PlaySoundAction {
public:
  static void Describe(TypeBuilder<ActionPlaySound>& type) { DescribePlaying(type); }

  void Perform(Handle<GameObject>) override {
    AudioManager::Instance()->PlaySound2D(audioClip, fadeIn, volume, Output());
  }
};
QUORVEL_REGISTER(ActionPlaySound);

/// Plays a sound at a point.
class ActionPlaySound3D final : public PlaySoundAction {
public:
  float spatialBlend = 0.85f;
  NumberProperty pitch = 1;
  TargetPosition position{TargetPosition::Target::Player};

  static void Describe(TypeBuilder<ActionPlaySound3D>& type) {
    DescribePlaying(type)
        .Field("spatialBlend", &ActionPlaySound3D::spatialBlend)
        .Field("pitch", &ActionPlaySound3D::pitch)
        .Field("position", &ActionPlaySound3D::position);
  }

  void Perform(Handle<GameObject> invoker) override {
    const Vector3 point = position.GetPosition(invoker);
    AudioManager::Instance()->PlaySound3D(audioClip, fadeIn, point, spatialBlend, pitch.GetValue(invoker), volume,
                                          Output());
  }
};
QUORVEL_REGISTER(ActionPlaySound3D);

/// Stops all music, or that of one clip.
class ActionStopMusic final : public InstantAction {
public:
  enum class MusicType { AllMusic, AudioClip };

  MusicType type = MusicType::AllMusic;
  Handle<AudioClip> audioClip;
  float fadeOut = 0;  ///< Seconds.

  static void Describe(TypeBuilder<ActionStopMusic>& type) {
    type.Field("type", &ActionStopMusic::type)
        .Field("audioClip", &ActionStopMusic::audioClip)
        .Field("fadeOut", &ActionStopMusic::fadeOut);
  }

  void Perform(Handle<GameObject>) override {
    if (type == MusicType::AllMusic) {
      AudioManager::Instance()->StopAllMusic(fadeOut);
    } else {
      AudioManager::Instance()->StopMusic(audioClip, fadeOut);
    }
  }
};
QUORVEL_REGISTER(ActionStopMusic);

/// Stops a clip wherever it plays as a sound.
class ActionStopSound final : public InstantAction {
public:
  Handle<AudioClip> audioClip;
  float fadeOut = 0;  ///< Seconds.

  static void Describe(TypeBuilder<ActionStopSound>& type) {
    type.Field("audioClip", &ActionStopSound::audioClip).Field("fadeOut", &ActionStopSound::fadeOut);
  }

  void Perform(Handle<GameObject>) override { AudioManager::Instance()->StopSound(audioClip, fadeOut); }
};
QUORVEL_REGISTER(ActionStopSound);

/// Sets one of the global volumes, which are saved with the profile.
class ActionVolume final : public InstantAction {
public:
  /// In the order of the audio manager's indices.
  enum class VolumeType { Master, Music, Sound, Voice };

  VolumeType type = VolumeType::Music;
  NumberProperty volume = 1;

  static void Describe(TypeBuilder<ActionVolume>& type) {
    type.Field("type", &ActionVolume::type).Field("volume", &ActionVolume::volume);
  }

  void Perform(Handle<GameObject> invoker) override {
    AudioManager::Instance()->SetGlobalVolume(static_cast<int>(type), volume.GetValue(invoker));
  }
};
QUORVEL_REGISTER(ActionVolume);

}  // namespace quorvel
