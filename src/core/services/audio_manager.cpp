/*
 * Deals play requests out to four pools of audio sources, created once in `Awake`, and advances
 * their fades every frame. Each play call takes the next buffer of its pool in turn, whether or
 * not it is still sounding. The stop calls search a pool for a clip or go through all of it. The
 * global volumes are shared by all buffers, which read them on each update, so a changed or loaded
 * volume reaches clips that are already playing.
 */
#include "core/services/audio_manager.h"

#include "engine/scene/transform.h"

namespace quorvel {

void Volume::Describe(TypeBuilder<Volume>& type) {
  type.Field("mastr", &Volume::mastr)
      .Field("music", &Volume::music)
      .Field("sound", &Volume::sound)
      .Field("voice", &Volume::voice);
}

void AudioManager::Awake() {
  musicSources = CreatePool("music", MAX_MUSIC_SOURCES, INDEX_VOLUME_MUSIC);
  sound2DSources = CreatePool("sound2D", MAX_SOUND_SOURCES, INDEX_VOLUME_SOUND);
  sound3DSources = CreatePool("sound3D", MAX_SOUND_SOURCES, INDEX_VOLUME_SOUND);
  voiceSources = CreatePool("voice", MAX_VOICE_SOURCES, INDEX_VOLUME_VOICE);
}

// `Next` advances before it picks, so a new pool of ten serves slots 1 to 9 first and then slot 0.
AudioManager::Pool AudioManager::CreatePool(std::string_view name, int size, int indexVolume) {
  Pool pool;
  for (int slot = 0; slot < size; ++slot) {
    const Handle<AudioSource> source =
        GameObject::Create(fmt::format("{}_{}", name, slot), transform()).AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->loop = indexVolume == INDEX_VOLUME_MUSIC;
    pool.buffers.emplace_back(source, indexVolume);
  }
  return pool;
}

void AudioManager::Update() {
  for (Pool* pool : {&musicSources, &sound2DSources, &sound3DSources, &voiceSources}) {
    for (AudioBuffer& buffer : pool->buffers) buffer.Update();
  }
}

void AudioManager::PlayMusic(Clip clip, float fadeIn, float volume, Mixer mixer) {
  musicSources.Next().Play(clip, fadeIn, volume, mixer);
}

void AudioManager::PlaySound2D(Clip clip, float fadeIn, float volume, Mixer mixer) {
  sound2DSources.Next().Play(clip, fadeIn, volume, mixer);
}

void AudioManager::PlaySound3D(Clip clip, float fadeIn, const Vector3& position, float spatialBlend, float pitch,
                               float volume, Mixer mixer) {
  AudioBuffer& buffer = sound3DSources.Next();
  // A reused buffer still has the last sound's blend, pitch and position, so these are replaced
  // before it starts.
  buffer.SetSpatialBlend(spatialBlend);
  buffer.SetPitch(pitch);
  buffer.SetPosition(position);
  buffer.Play(clip, fadeIn, volume, mixer);
}

void AudioManager::PlayVoice(Clip clip, float fadeIn, float volume, Mixer mixer) {
  voiceSources.Next().Play(clip, fadeIn, volume, mixer);
}

void AudioManager::StopMusic(Clip clip, float fadeOut) {
  for (AudioBuffer& buffer : musicSources.buffers) {
    // Compares the clip itself, so another clip of the same name plays on.
    if (buffer.GetAudioClip() == clip) buffer.Stop(fadeOut);
  }
}

void AudioManager::StopSound(Clip clip, float fadeOut) {
  StopSound2D(clip, fadeOut);
  StopSound3D(clip, fadeOut);
}

void AudioManager::StopAllSounds(float fadeOut) {
  sound2DSources.StopAll(fadeOut);
  sound3DSources.StopAll(fadeOut);
}

void AudioManager::StopAllAudios(float fadeOut) {
  StopAllMusic(fadeOut);
  StopAllSounds(fadeOut);
  StopAllVoices(fadeOut);
}

void AudioManager::Pool::StopNamed(Clip clip, float fadeOut) {
  if (!clip) return;
  for (AudioBuffer& buffer : buffers) {
    // A silenced buffer has no clip, hence the test before the name is read.
    if (const Clip playing = buffer.GetAudioClip(); playing && playing->name == clip->name) buffer.Stop(fadeOut);
  }
}

void AudioManager::Pool::StopAll(float fadeOut) {
  for (AudioBuffer& buffer : buffers) buffer.Stop(fadeOut);
}

Volume AudioManager::GetSaveData() {
  return {GetGlobalMastrVolume(), GetGlobalMusicVolume(), GetGlobalSoundVolume(), GetGlobalVoiceVolume()};
}

void AudioManager::OnLoad(const Volume& record) {
  // The order must follow the `INDEX_VOLUME_` constants, 0 to 3, by which the values are looked
  // up.
  GLOBAL_VOLUMES->values = {record.mastr, record.music, record.sound, record.voice};
}

QUORVEL_REGISTER(AudioManager);

}  // namespace quorvel
