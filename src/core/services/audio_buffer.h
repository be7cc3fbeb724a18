#pragma once

#include "engine/audio/audio_source.h"

namespace quorvel {

/// One of the audio manager's sources, with its fade.
class AudioBuffer {
public:
  /// A fade this short is none, and a fade-out this quiet has arrived.
  static constexpr float ZERO = 0.001f;

  AudioBuffer(Handle<AudioSource> source, int volumeIndex) : audio(source), indexVolume(volumeIndex) {}

  /// Cuts off whatever it was playing.
  void Play(Handle<AudioClip> clip, float fadeDuration, float volume, Handle<AudioMixerGroup> mixer);
  void Stop(float fadeDuration);
  void Update();

  Handle<AudioClip> GetAudioClip() const { return audio->clip; }
  void SetPosition(const Vector3& position);
  void SetPitch(float pitch) { audio->pitch = pitch; }
  void SetSpatialBlend(float spatialBlend) { audio->spatialBlend = spatialBlend; }

private:
  void ApplyVolume();
  void Silence();

  Handle<AudioSource> audio;
  int indexVolume;  ///< Which of the global volumes applies, besides the master.
  float clipVolume = 1;
  float smoothTime = 1;  ///< Seconds of game time.
  float opacityValue = 1;
  float opacityTarget = 1;
  float opacityVelocity = 0;
};

}  // namespace quorvel
