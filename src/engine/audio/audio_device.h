#pragma once

#include <memory>
#include <span>

#include "engine/audio/sound_data.h"

namespace quorvel {

/// Where a run's sound goes. Until a device is opened the run is silent, and otherwise no different.
namespace AudioDevice {

constexpr int kLoopbackFrequency = 44100;

/// Opens the system's sound output. Without one it warns, and the run stays silent.
void OpenSpeakers();

/// Opens a device that mixes only when `RenderLoopback` asks it to.
void OpenLoopback();

/// Mixes the next samples of the loopback device, left and right in turn.
void RenderLoopback(std::span<float> samples);

}  // namespace AudioDevice

struct VoiceSettings {
  float gain = 1;
  float pitch = 1;  ///< Factor of speed; at 0 the voice holds its place in silence.
  float pan = 0;    ///< From -1 (left) to 1.
  bool loop = false;

  bool operator==(const VoiceSettings&) const = default;
};

/// One sound on its way to the device. Nothing can be read back from it: game logic must not depend on a sound card.
class Voice {
public:
  Voice() = default;
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice() { Stop(); }

  /// Plays from `seconds` into the sound. Only a mono sound can be panned, so a `pannable` one is mixed down.
  void Start(std::shared_ptr<const SoundData> sound, double seconds, bool pannable, const VoiceSettings& settings);
  void Apply(const VoiceSettings& settings);
  void Stop();

  /// Lets go of a sound that is about to end without cutting it: the device's clock lags a little behind the game's.
  void RingOut();

private:
  int channel_ = -1;
};

}  // namespace quorvel
