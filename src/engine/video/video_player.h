#pragma once

#include "engine/audio/audio_device.h"
#include "engine/graphics/texture2d.h"
#include "engine/scene/component.h"
#include "engine/video/video_clip.h"

namespace quorvel {

/// Plays a video into a texture, in real time.
class VideoPlayer final : public Component {
public:
  Handle<VideoClip> clip;  ///< Changing it stops the video that is playing.
  /// Takes the video's size and pictures. Without one the player makes its own, and shows it on its object's renderer.
  Handle<Texture2D> targetTexture;
  float volume = 1;
  bool isLooping = false;
  bool playOnAwake = true;  ///< Plays whenever it is enabled.

  static void Describe(TypeBuilder<VideoPlayer>& type);

  /// Goes on after a pause, and otherwise starts from the beginning unless it is playing already.
  void Play();
  void Pause() { paused_ = true; }
  /// The last picture stays in the texture, as it does at the video's end.
  void Stop();

  bool IsPlaying() const { return decoder_ && !paused_; }
  /// Seconds into the clip.
  float PlaybackTime() const { return static_cast<float>(time_); }

  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override { Stop(); }

private:
  void Rewind(double time);
  void ShowDueFrame();
  Texture2D& Target();
  VoiceSettings SoundSettings() const;

  Handle<VideoClip> playing_;
  std::unique_ptr<TheoraDecoder> decoder_;
  Owned<Texture2D> ownTexture_;
  Voice voice_;
  double time_ = 0;
  size_t decodedFrames_ = 0;
  int startFrame_ = 0;  // The game's frame in which it began: that frame's time had passed already.
  bool paused_ = false;
};

}  // namespace quorvel
