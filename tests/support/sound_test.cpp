/*
 * Writes wave files byte by byte for the tests to play, and measures what the loopback device
 * returns: the loudness of each side and the pitch.
 */
#include "support/sound_test.h"

#include <array>

#include "engine/audio/audio_device.h"

namespace quorvel {
namespace {

constexpr int kRate = 22050;

std::string Bytes(int value, int size) {
  std::string bytes;
  // The lowest byte comes first, as wave files need: 22050 in two bytes is 0x22, 0x56.
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
  return bytes;
}

std::string Chunk(std::string_view name, std::string_view body) {
  return std::string(name) + Bytes(static_cast<int>(body.size()), 4) + std::string(body);
}

}  // namespace

std::string WaveFile(std::string_view data, int channels, int bits, int encoding) {
  const int frameSize = channels * bits / 8;
  const std::string format = Bytes(encoding, 2) + Bytes(channels, 2) + Bytes(kRate, 4) + Bytes(kRate * frameSize, 4) +
                             Bytes(frameSize, 2) + Bytes(bits, 2);
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

SoundTest::SoundTest() {
  std::string mono, stereo;
  for (int i = 0; i < kRate; ++i) {
    const std::string sample = Bytes(RoundToInt(8000 * std::sin(2 * kPi * 440 * i / kRate)), 2);
    mono += sample;
    stereo += sample + sample;
  }
  WriteFile("Tone.wav", WaveFile(mono));
  WriteFile("Stereo.wav", WaveFile(stereo, 2));
  AudioDevice::OpenLoopback();
}

SoundTest::Heard SoundTest::Listen(float seconds) {
  constexpr int kSettlingFrames = 3;
  std::array<float, AudioDevice::kLoopbackFrequency / 60 * 2> samples;
  Heard sum;
  float count = 0, previous = 0;
  for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
    Step();
    AudioDevice::RenderLoopback(samples);
    // The first frames are rendered but not measured, so `seconds` must cover more than three
    // frames or `count` stays 0. Samples alternate left and right, and each upward crossing of
    // zero on the left counts as one cycle.
    for (size_t i = 0; frame >= kSettlingFrames && i < samples.size(); i += 2, ++count) {
      sum.left += samples[i] * samples[i];
      sum.right += samples[i + 1] * samples[i + 1];
      sum.frequency += previous < 0 && samples[i] >= 0;
      previous = samples[i];
    }
  }
  // Loudness is the root of the mean square, and cycles per measured sample times the sample rate
  // give hertz.
  return {std::sqrt(sum.left / count), std::sqrt(sum.right / count),
          sum.frequency * AudioDevice::kLoopbackFrequency / count};
}

}  // namespace quorvel
