/*
 * Keeps playing sources moving, frame by frame. Play only notes the clip and lists the source;
 * AdvanceAll then moves its time on, computes its settings and starts or updates its voice.
 * Sources that end, are stopped or no longer exist leave the list there.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "engine/scene/frame.h"
#include "engine/scene/transform.h"

namespace quorvel {
namespace {

constexpr float kMaxSpeed = 8;
/// Within this many metres a sound moves to the middle, so that it does not jump from ear to ear as it passes.
constexpr float kHeadRadius = 0.5f;

PerRun<std::vector<Handle<AudioSource>>> sounding;
const FrameHook advance(FramePhase::Effects, &AudioSource::AdvanceAll);

}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip)
      .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
      .Reading("isPlaying", &AudioSource::IsPlaying)
      .Reading("time", &AudioSource::PlaybackTime)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  // Stopping first rewinds a sound that is already playing, and it also means that an early return
  // below leaves the source stopped.
  Stop();
  if (!clip || clip->Length() == 0 || !IsActiveAndEnabled()) return;
  playing_ = clip;
  // Stop does not unlist the source, so listed_ keeps a restart before the next step from entering
  // it twice.
  if (!std::exchange(listed_, true)) sounding->push_back(this);
}

void AudioSource::Stop() {
  voice_.Stop();
  playing_ = nullptr;
  time_ = speed_ = 0;
  voiced_ = false;
}

bool AudioSource::IsPlaying() const { return playing_ && playing_ == clip && !IsHeld(); }
bool AudioSource::IsHeld() const { return AudioListener::IsPaused() && !ignoreListenerPause; }

void AudioSource::AdvanceAll() {
  std::erase_if(*sounding, [](const Handle<AudioSource>& source) {
    if (!source) return true;
    source->listed_ = source->Advance();
    if (!source->listed_) source->Stop();
    return !source->listed_;
  });
}

bool AudioSource::Advance() {
  if (!playing_ || playing_ != clip) return false;

  const double length = clip->sound->Seconds();
  // speed_ is 0 after Play, so the first step adds nothing and the sound begins at its start.
  time_ += double{Time::RealDelta()} * speed_;
  if (time_ >= length && !loop) {
    voice_.RingOut();
    return false;
  }
  // A loop keeps its overshoot: 2.5 s into a clip of 2 s becomes 0.5 s.
  time_ = std::fmod(time_, length);

  const VoiceSettings settings = Settings();
  speed_ = settings.pitch;
  if (std::exchange(voiced_, true)) {
    voice_.Apply(settings);
  } else {
    voice_.Start(clip->sound, 0, spatialBlend > 0, settings);
  }
  return true;
}

VoiceSettings AudioSource::Settings() const {
  // Holding works through a pitch of 0: Advance copies it to speed_, so time_ stands still as
  // well.
  VoiceSettings settings{.gain = Clamp01(volume), .pitch = IsHeld() ? 0 : pitch, .loop = loop};
  if (outputAudioMixerGroup) {
    settings.gain *= outputAudioMixerGroup->Gain();
    settings.pitch *= outputAudioMixerGroup->Speed();
  }
  // Keeps the speed from 0 to 8: -2 becomes 0 and 12 becomes 8.
  settings.pitch = Clamp01(settings.pitch / kMaxSpeed) * kMaxSpeed;

  if (const Handle<Transform> ear = spatialBlend > 0 ? AudioListener::Ear() : nullptr) {
    const Vector3 offset = transform().Position() - ear->Position();
    const float distance = Length(offset);
    // With minDistance at 5, a source 20 m away gets a factor of 0.25 at full blend and 0.625 at
    // half.
    settings.gain *= Lerp(1, distance > minDistance ? Clamp01(minDistance / distance) : 1, spatialBlend);
    // A source 0.1 m to the right gets 0.1 / 0.5 = 0.2 at full blend, not 1.
    settings.pan = Lerp(0, Dot(offset, ear->Right()) / std::max(distance, kHeadRadius), spatialBlend);
  }
  return settings;
}

QUORVEL_REGISTER(AudioSource);

}  // namespace quorvel
