#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quorvel {

/// A decoded sound of one or two channels.
struct SoundData {
  int channels = 1;
  int frequency = 44100;
  std::vector<int16_t> samples;  ///< The channels take turns.

  size_t Frames() const { return samples.size() / channels; }
  double Seconds() const { return double(Frames()) / frequency; }
};

// Both decoders raise an `Error` that says what is wrong with a malformed file.

/// Takes integer samples of 8 to 32 bits, and 32-bit floats.
SoundData DecodeWave(std::string_view bytes);

/// Takes the first Vorbis stream of an Ogg file, which may hold a video as well.
SoundData DecodeVorbis(std::string_view bytes);

}  // namespace quorvel
