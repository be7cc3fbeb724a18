/*
 * Decodes WAV and Ogg Vorbis files held in memory into interleaved 16-bit samples. Both decoders
 * read the header first, let EmptySound check the channels and the sample rate, and only then fill
 * in the samples. The WAV path finds its chunks by name and converts each sample width itself; the
 * Vorbis path lets the library pull bytes through ReadFromView and gathers its output block by
 * block.
 */
#include "engine/audio/sound_data.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <cstring>
#include <memory>

#include "engine/base/error.h"
#include "engine/math/scalar.h"

namespace quorvel {
namespace {

/// A small compressed file can stand for any amount of memory. This is 25 minutes of stereo at 44.1 kHz.
constexpr size_t kMaxSamples = size_t{1} << 27;

// The parameters are 64 bits wide so that a large unsigned header value reaches the range checks
// without turning negative.
SoundData EmptySound(int64_t channels, int64_t frequency) {
  if (channels < 1 || channels > 2) throw Error("the sound has {} channels, not one or two", channels);
  if (frequency < 1000 || frequency > 384000) throw Error("the sound has a sample rate of {} Hz", frequency);
  return {.channels = int(channels), .frequency = int(frequency)};
}

// The bytes 44 AC give 0xAC44, which is 44100. The caller makes sure that the bytes exist and that
// `size` is at most 4. The cast to uint8_t keeps a char above 127 from spreading its sign.
uint32_t LittleEndian(std::string_view bytes, size_t offset, size_t size) {
  uint32_t value = 0;
  for (size_t i = 0; i < size; ++i) value |= uint32_t{uint8_t(bytes[offset + i])} << 8 * i;
  return value;
}

std::string_view FindChunk(std::string_view file, std::string_view name) {
  // The first chunk follows the 12 bytes of "RIFF", the size and "WAVE".
  for (size_t at = 12; at + 8 <= file.size();) {
    const size_t size = LittleEndian(file, at + 4, 4);
    // The loop's condition keeps this subtraction from wrapping below zero.
    if (size > file.size() - at - 8) throw Error("the sound is cut short");
    if (file.substr(at, 4) == name) return file.substr(at + 8, size);
    // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
    at += 8 + size + size % 2;
  }
  throw Error("the sound has no \"{}\" chunk", name);
}

/// What the Vorbis library reads from. It cannot seek, so every page passes through the decoder and its checksum.
size_t ReadFromView(void* destination, size_t size, size_t count, void* view) {
  auto& rest = *static_cast<std::string_view*>(view);
  const size_t copied = rest.copy(static_cast<char*>(destination), size * count);
  // Shortening the caller's view is what remembers the position between calls; once it is empty,
  // the result 0 means the end.
  rest.remove_prefix(copied);
  return copied / size;
}

}  // namespace

SoundData DecodeWave(std::string_view bytes) {
  constexpr uint32_t kInteger = 1, kFloat = 3, kExtensible = 0xfffe;
  if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") throw Error("not a WAV file");

  const std::string_view format = FindChunk(bytes, "fmt ");
  if (format.size() < 16) throw Error("the sound's format is cut short");
  uint32_t encoding = LittleEndian(format, 0, 2);
  // An extensible format keeps the real encoding in the first two bytes of its subformat, at
  // offset 24.
  if (encoding == kExtensible && format.size() >= 26) encoding = LittleEndian(format, 24, 2);
  const uint32_t bits = LittleEndian(format, 14, 2);
  const bool isInteger = encoding == kInteger && bits >= 8 && bits <= 32 && bits % 8 == 0;
  if (!isInteger && !(encoding == kFloat && bits == 32)) {
    throw Error("the sound's encoding ({}, {} bits) is not supported", encoding, bits);
  }

  SoundData sound = EmptySound(LittleEndian(format, 2, 2), LittleEndian(format, 4, 4));
  const std::string_view data = FindChunk(bytes, "data");
  const size_t width = bits / 8;
  // Rounds down to whole frames: 10 bytes of 16-bit stereo give 4 samples, and the last 2 bytes
  // are dropped.
  sound.samples.resize(data.size() / (width * sound.channels) * sound.channels);
  // The common case, and the music's: a long file whose samples are already what is kept.
  if (isInteger && bits == 16 && std::endian::native == std::endian::little) {
    std::memcpy(sound.samples.data(), data.data(), sound.samples.size() * sizeof(int16_t));
    return sound;
  }
  for (size_t i = 0; i < sound.samples.size(); ++i) {
    const uint32_t raw = LittleEndian(data, i * width, width);
    if (!isInteger) {
      // 1.0 scales to 32768, one more than fits, and is clamped to 32767.
      sound.samples[i] = int16_t(Clamp(RoundToInt(std::bit_cast<float>(raw) * 32768.0), -32768, 32767));
    } else {
      // 8-bit samples are unsigned around 128, so 128 becomes 0 and 255 becomes 32512. Wider ones
      // keep their top 16 bits: 0x123456 becomes 0x1234.
      sound.samples[i] = int16_t(bits == 8 ? (raw - 128) << 8 : raw >> (bits - 16));
    }
  }
  return sound;
}

SoundData DecodeVorbis(std::string_view bytes) {
  OggVorbis_File file;
  if (ov_open_callbacks(&bytes, &file, nullptr, 0, {.read_func = ReadFromView}) != 0) {
    throw Error("not an Ogg Vorbis file, or a damaged one");
  }
  const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&file, ov_clear);

  SoundData sound = EmptySound(ov_info(&file, -1)->channels, ov_info(&file, -1)->rate);
  while (true) {
    int16_t block[4096];
    int link = 0;
    // Asks for signed 16-bit samples in the machine's own byte order. The result counts bytes,
    // hence the division by 2 below.
    const long size = ov_read(&file, reinterpret_cast<char*>(block), sizeof block,
                              std::endian::native == std::endian::big, 2, 1, &link);
    // Running out of bytes is a proper end only if the stream's last page was marked as such;
    // otherwise the file was cut off.
    if (size == 0 && ogg_stream_eos(&file.os)) return sound;
    if (size == 0) throw Error("the sound is cut short");
    // A later link may have another channel count or rate, which one SoundData cannot express.
    if (size < 0 || link != 0) throw Error("the sound is damaged, or several are chained");
    if (sound.samples.size() > kMaxSamples) throw Error("the sound is too long");
    sound.samples.insert(sound.samples.end(), block, block + size / 2);
  }
}

}  // namespace quorvel
