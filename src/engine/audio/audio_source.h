#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace quorvel {

/// Plays a clip. Its progress follows real time, not the time scale or the sound card, so a silent run plays out alike.
/// Changes of its fields are heard from the end of the frame.
class AudioSource final : public Component {
public:
  Handle<AudioClip> clip;  ///< Changing it ends the sound that is playing.
  Handle<AudioMixerGroup> outputAudioMixerGroup;
  float volume = 1;        ///< From 0 to 1.
  float pitch = 1;         ///< Factor of speed; at 0 or less the sound stands still.
  float spatialBlend = 0;  ///< At 0 it sounds the same everywhere; at 1 distance and direction count in full.
  float minDistance = 5;   ///< Metres within which it is at full volume. Beyond, twice as far is half as loud.
  bool loop = false;
  bool playOnAwake = true;  ///< Plays whenever it is enabled.
  bool ignoreListenerPause = false;

  static void Describe(TypeBuilder<AudioSource>& type);

  /// From the start. Does nothing without a clip, or while disabled.
  void Play();
  void Stop();

  /// False while the listener's pause holds it.
  bool IsPlaying() const;
  /// Seconds into the clip.
  float PlaybackTime() const { return static_cast<float>(time_); }

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  /// The sound service's step, once a frame.
  static void AdvanceAll();

private:
  bool IsHeld() const;
  VoiceSettings Settings() const;
  /// False once the sound is over.
  bool Advance();

  Voice voice_;
  Handle<AudioClip> playing_;
  double time_ = 0;
  float speed_ = 0;  // At which the last frame left it playing.
  bool voiced_ = false;
  bool listed_ = false;
};

}  // namespace quorvel
