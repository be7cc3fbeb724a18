/*
 * Plays sounds through OpenAL. A `Voice` holds just a channel index, while the shared `Device`
 * owns the context, the sources and the buffers. `Voice::Start` claims a channel, attaches a
 * cached or new buffer and lets `Apply` set the parameters and begin playback. Later calls look
 * the channel up again by index and owner, so a voice that has lost its channel does nothing.
 * Without an open context no channel is handed out, and voices stay silent.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/math/scalar.h"

namespace quorvel {
namespace {

constexpr size_t kMaxChannels = 192;
constexpr float kMaxGain = 10;

std::string_view ErrorName(ALenum error) {
  switch (error) {
    case AL_INVALID_NAME: return "an invalid name";
    case AL_INVALID_ENUM: return "an invalid enumeration";
    case AL_INVALID_VALUE: return "an invalid value";
    case AL_INVALID_OPERATION: return "an invalid operation";
    case AL_OUT_OF_MEMORY: return "out of memory";
    default: return "an unknown error";
  }
}

struct Buffer {
  // Weak, so that the cache does not keep a sound in memory; `BufferOf` deletes the buffers of
  // expired sounds when it next has to make one.
  std::weak_ptr<const SoundData> sound;
  bool mixedDown;
  ALuint name;
};

struct Channel {
  ALuint source = 0;
  // Null once the voice has let go. The source may still be playing then, and the channel is not
  // free until it ends.
  const Voice* owner = nullptr;
  std::shared_ptr<const SoundData> sound;  ///< Keeps the source's buffer from being dropped.
  std::optional<VoiceSettings> applied;

  ALint State() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
  }

  // The buffer is detached before the reference to the sound is dropped, since OpenAL refuses to
  // delete a buffer that a source still uses. Forgetting `applied` makes the next `Apply` set
  // everything anew.
  void Clear() {
    alSourceRewind(source);
    alSourcei(source, AL_BUFFER, 0);
    *this = {.source = source};
  }
};

class Device {
public:
  ~Device() { Close(); }

  // Takes over `device`, which may be null, and closes it on failure too.
  bool Open(ALCdevice* device, const ALCint* attributes) {
    Close();
    outOfChannels_ = false;
    device_ = device;
    context_ = device ? alcCreateContext(device, attributes) : nullptr;
    if (!context_ || !alcMakeContextCurrent(context_)) {
      Close();
      return false;
    }
    // Distance must not change the loudness: positions serve for panning alone.
    alDistanceModel(AL_NONE);
    return true;
  }

  // OpenAL counts frames, a left and a right sample each: 1024 floats are 512 frames.
  void Render(std::span<float> samples) { alcRenderSamplesSOFT(device_, samples.data(), ALCsizei(samples.size() / 2)); }

  // An index of -1 becomes a huge `size_t` and fails the range check. The pointer is good only
  // until `Claim` next adds a channel, which may move them all.
  Channel* ChannelOf(const Voice* voice, int index) {
    return size_t(index) < channels_.size() && channels_[index].owner == voice ? &channels_[index] : nullptr;
  }

  /// The index of a channel that now belongs to `voice`, or -1.
  int Claim(const Voice* voice) {
    if (!context_) return -1;
    // The first channel without an owner that is no longer playing is used again; one that is
    // ringing out is passed over.
    size_t index = 0;
    while (index < channels_.size() && (channels_[index].owner || channels_[index].State() == AL_PLAYING)) ++index;
    if (index == channels_.size()) {
      if (index == kMaxChannels) return -1;
      ALuint source = 0;
      // Clears any earlier error, so that the one read below comes from `alGenSources`.
      alGetError();
      alGenSources(1, &source);
      if (const ALenum error = alGetError(); error != AL_NO_ERROR || source == 0) {
        if (!std::exchange(outOfChannels_, true)) {
          LogError("the sound device gives no more than {} channels ({}): the sounds beyond them are not heard", index,
                   ErrorName(error));
        }
        return -1;
      }
      // The limit is 1 by default and would hold back louder settings.
      alSourcef(source, AL_MAX_GAIN, kMaxGain);
      channels_.push_back({.source = source});
    }
    channels_[index].Clear();
    channels_[index].owner = voice;
    return int(index);
  }

  // `mixedDown` requires a stereo sound, as the samples are read in pairs. The same sound may have
  // two buffers, one as it is and one mixed down.
  ALuint BufferOf(const std::shared_ptr<const SoundData>& sound, bool mixedDown) {
    for (const Buffer& buffer : buffers_) {
      if (buffer.mixedDown == mixedDown && buffer.sound.lock() == sound) return buffer.name;
    }
    // A channel holds on to its sound even while ringing out, so no buffer attached to a source is
    // deleted here.
    std::erase_if(buffers_, [](const Buffer& buffer) {
      if (buffer.sound.expired()) alDeleteBuffers(1, &buffer.name);
      return buffer.sound.expired();
    });

    std::vector<int16_t> mono(mixedDown ? sound->Frames() : 0);
    // The sum is an `int` and cannot overflow: 30000 and 20000 give 25000.
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = int16_t((sound->samples[2 * i] + sound->samples[2 * i + 1]) / 2);
    const std::vector<int16_t>& samples = mixedDown ? mono : sound->samples;
    const ALenum format = mixedDown || sound->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;

    ALuint name = 0;
    alGetError();
    alGenBuffers(1, &name);
    alBufferData(name, format, samples.data(), ALsizei(samples.size() * sizeof(int16_t)), sound->frequency);
    // A sound that the device refuses is kept as silence, so that it is reported once.
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
      LogError("a sound of {:.2f} s cannot be handed to the sound device: {}", sound->Seconds(), ErrorName(error));
      alDeleteBuffers(1, &name);
      name = 0;
    }
    buffers_.push_back({sound, mixedDown, name});
    return name;
  }

private:
  void Close() {
    // Sources go before the buffers they use, and both before the context that these calls need.
    for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
    for (const Buffer& buffer : buffers_) alDeleteBuffers(1, &buffer.name);
    channels_.clear();
    buffers_.clear();
    if (context_) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
    context_ = nullptr;
    device_ = nullptr;
  }

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  std::vector<Channel> channels_;
  std::vector<Buffer> buffers_;
  bool outOfChannels_ = false;  ///< Has been reported.
};

PerRun<Device> device;

/// Where there is no sound card, the drivers write a page of their own complaints into what is our log.
ALCdevice* OpenDefaultDeviceQuietly() {
  const int log = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  // Silences the whole process's stderr until it is restored below. If it could not be saved, it
  // is not redirected, as there would be no way back.
  if (log >= 0) dup2(nowhere, STDERR_FILENO);
  ALCdevice* opened = alcOpenDevice(nullptr);
  dup2(log, STDERR_FILENO);
  close(nowhere);
  close(log);
  return opened;
}

}  // namespace

void AudioDevice::OpenSpeakers() {
  if (!device->Open(OpenDefaultDeviceQuietly(), nullptr)) LogWarning("no sound output was found: the game runs silent");
}

void AudioDevice::OpenLoopback() {
  // Pairs of name and value, ended by 0. `Render` relies on the stereo floats asked for here.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               kLoopbackFrequency,
                               0};
  if (!device->Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes)) LogError("cannot open the loopback sound device");
}

void AudioDevice::RenderLoopback(std::span<float> samples) { device->Render(samples); }

void Voice::Start(std::shared_ptr<const SoundData> sound, double seconds, bool pannable,
                  const VoiceSettings& settings) {
  // Gives the old channel back first; otherwise it would keep this voice as its owner with no
  // index leading to it.
  Stop();
  channel_ = device->Claim(this);
  Channel* channel = device->ChannelOf(this, channel_);
  if (!channel) return;

  alSourcei(channel->source, AL_BUFFER, ALint(device->BufferOf(sound, pannable && sound->channels == 2)));
  // Must come before `Apply`, which starts the source.
  alSourcef(channel->source, AL_SEC_OFFSET, float(seconds));
  channel->sound = std::move(sound);
  Apply(settings);
}

void Voice::Apply(const VoiceSettings& settings) {
  Channel* channel = device->ChannelOf(this, channel_);
  if (!channel || channel->applied == settings) return;

  // The device's listener stays at the origin, looking along -z.
  const float angle = settings.pan * kPi / 2;
  const ALuint source = channel->source;
  // A pan of 0 gives (0, 0, -1), straight ahead; 1 gives (1, 0, 0), fully to the right.
  alSource3f(source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
  // Limits the gain to 0 to 10: 25 becomes 2.5, then 1, then 10.
  alSourcef(source, AL_GAIN, Clamp01(settings.gain / kMaxGain) * kMaxGain);
  alSourcei(source, AL_LOOPING, settings.loop);
  // OpenAL takes no pitch of 0, so the source is paused instead.
  if (settings.pitch > 0) {
    alSourcef(source, AL_PITCH, settings.pitch);
    // A source that has played to its end is in `AL_STOPPED` and is not started again by a change
    // of settings.
    if (const ALint state = channel->State(); state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(source);
  } else {
    alSourcePause(source);
  }
  channel->applied = settings;
}

void Voice::Stop() {
  if (Channel* channel = device->ChannelOf(this, channel_)) channel->Clear();
}

void Voice::RingOut() {
  if (Channel* channel = device->ChannelOf(this, channel_)) {
    // A looping source would never end, and its channel would never become free.
    alSourcei(channel->source, AL_LOOPING, AL_FALSE);
    // From here on the voice's own `Stop` and destructor no longer reach the channel.
    channel->owner = nullptr;
  }
}

}  // namespace quorvel
