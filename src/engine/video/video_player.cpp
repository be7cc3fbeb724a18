/*
 * Keeps a clock in time_ and decodes as many frames as that clock asks for. Play creates a decoder
 * through Rewind, LateUpdate advances the clock and shows the due frame, and Stop discards the
 * decoder. A decoder therefore exists while a video is playing or paused, and playing_ remembers
 * which clip it belongs to.
 */
#include "engine/video/video_player.h"

#include "engine/audio/audio_listener.h"
#include "engine/render/renderer.h"

namespace quorvel {

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type) {
  type.Field("clip", &VideoPlayer::clip)
      .Field("targetTexture", &VideoPlayer::targetTexture)
      .Field("volume", &VideoPlayer::volume)
      .Field("isLooping", &VideoPlayer::isLooping)
      .Field("playOnAwake", &VideoPlayer::playOnAwake)
      .Reading("isPlaying", &VideoPlayer::IsPlaying)
      .Reading("time", &VideoPlayer::PlaybackTime)
      .Operation("Play", &VideoPlayer::Play)
      .Operation("Pause", &VideoPlayer::Pause)
      .Operation("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::OnEnable() {
  if (playOnAwake) Play();
}

void VideoPlayer::Play() {
  // Cleared ahead of the checks, since for a clip already begun this is all that resuming takes.
  paused_ = false;
  if (!clip || playing_ == clip || !IsActiveAndEnabled()) return;
  Rewind(0);
  startFrame_ = Time::Frame();
}

void VideoPlayer::Stop() {
  voice_.Stop();
  decoder_.reset();
  playing_ = nullptr;
  time_ = 0;
}

void VideoPlayer::LateUpdate() {
  if (!decoder_) return;
  if (!clip || playing_ != clip) return Stop();
  // Comes before the return for a pause, so that the voice receives the pitch of 0 that halts it.
  voice_.Apply(SoundSettings());
  if (paused_) return;

  if (Time::Frame() != startFrame_) time_ += Time::RealDelta();
  const double length = clip->video.frames.size() / clip->video.frameRate;
  // Carries the overshoot into the next round: at 10.02 of 10 seconds, pictures and sound restart
  // at 0.02.
  if (time_ >= length && isLooping) Rewind(std::fmod(time_, length));
  // Precedes the stop, so the last frame is still shown when the clock passes the end.
  ShowDueFrame();
  if (time_ >= length) Stop();
}

void VideoPlayer::Rewind(double time) {
  // Frames build on earlier ones, so going back takes a fresh decoder that starts from the first
  // frame.
  decoder_ = std::make_unique<TheoraDecoder>(clip->video.headers);
  playing_ = clip;
  time_ = time;
  decodedFrames_ = 0;
  if (clip->sound) voice_.Start(clip->sound, time, false, SoundSettings());
}

void VideoPlayer::ShowDueFrame() {
  const VideoData& video = clip->video;
  // The first frame is due at time 0, hence the 1: at 30 frames a second, 0.11 seconds makes 4
  // frames due.
  const size_t due = std::min<size_t>(FloorToInt(time_ * video.frameRate) + size_t{1}, video.frames.size());
  if (decodedFrames_ == due) return;
  // After a delay the missed frames are decoded too, but only the last is copied to the texture.
  for (; decodedFrames_ < due; ++decodedFrames_) {
    if (decoder_->Decode(video.frames[decodedFrames_])) continue;
    LogError(*this, "frame {} of the video \"{}\" is damaged", decodedFrames_, clip->resourcePath);
    return Stop();
  }

  Texture2D& target = Target();
  if (target.Width() != video.width || target.Height() != video.height || target.Format() != TextureFormat::Rgba) {
    target.Resize(video.width, video.height);
  }
  target.mipmaps = false;
  decoder_->CopyPixels(target.EditPixels());
}

Texture2D& VideoPlayer::Target() {
  if (targetTexture) return *targetTexture;
  if (!ownTexture_) {
    ownTexture_ = CreateAsset<Texture2D>();
    // The renderer is looked up just once, when the texture is made.
    if (const Handle<Renderer> renderer = GetComponent<Renderer>()) renderer->OwnMaterial().mainTexture = ownTexture_;
  }
  return *ownTexture_;
}

VoiceSettings VideoPlayer::SoundSettings() const {
  // The listener's pause only mutes the sound, which thereby stays in step with the pictures.
  return {.gain = AudioListener::IsPaused() ? 0 : Clamp01(volume), .pitch = paused_ ? 0.0f : 1.0f};
}

QUORVEL_REGISTER(VideoPlayer);

}  // namespace quorvel
