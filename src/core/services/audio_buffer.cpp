/*
 * Fades one source by moving an opacity towards 1 after `Play` and towards 0 after `Stop`;
 * `Update` advances it and `ApplyVolume` turns it into the source's volume.
 */
#include "core/services/audio_buffer.h"

#include "core/services/audio_manager.h"
#include "engine/scene/transform.h"

namespace quorvel {

void AudioBuffer::Play(Handle<AudioClip> clip, float fadeDuration, float volume, Handle<AudioMixerGroup> mixer) {
  clipVolume = volume;
  smoothTime = fadeDuration;
  opacityValue = fadeDuration > ZERO ? 0 : 1;
  opacityTarget = 1;
  opacityVelocity = 0;

  audio->clip = clip;
  audio->outputAudioMixerGroup = mixer;
  ApplyVolume();  // The manager may have had its update, and the first frame must not sound at the last clip's volume.
  audio->Play();
}

void AudioBuffer::Stop(float fadeDuration) {
  smoothTime = fadeDuration;
  opacityTarget = 0;
  opacityVelocity = 0;
  if (fadeDuration <= ZERO) Silence();
}

void AudioBuffer::Update() {
  if (!audio->IsPlaying()) return;
  opacityValue = SmoothDamp(opacityValue, opacityTarget, opacityVelocity, smoothTime, Time::Delta());
  ApplyVolume();
  // The sum is this small only in a fade-out: a fade-in also starts at 0, but its target is 1.
  if (opacityTarget + opacityValue <= ZERO) Silence();
}

void AudioBuffer::SetPosition(const Vector3& position) { audio->transform().SetPosition(position); }

void AudioBuffer::ApplyVolume() {
  // Opacity 0.5, clip volume 0.8, group volume 0.5 and master 1 give 0.2.
  audio->volume =
      opacityValue * clipVolume * AudioManager::GetGlobalVolume(indexVolume) * AudioManager::GetGlobalMastrVolume();
}

void AudioBuffer::Silence() {
  audio->Stop();
  audio->clip = nullptr;
}

}  // namespace quorvel
