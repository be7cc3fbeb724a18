/*
 * Turns `.wav` and `.ogg` files into `AudioClip` assets; the decoder is a template argument, so
 * each format gets a plain function to register.
 */
#include "engine/audio/audio_clip.h"

#include "engine/content/resource_file.h"

namespace quorvel {
namespace {

template <SoundData (*decode)(std::string_view)>
void LoadClip(ResourceFile& file, std::string_view bytes) {
  file.AddAsset<AudioClip>().sound = std::make_shared<SoundData>(decode(bytes));
}

const ResourceFormat wave(".wav", &LoadClip<DecodeWave>, {&kindOf<AudioClip>});
const ResourceFormat vorbis(".ogg", &LoadClip<DecodeVorbis>, {&kindOf<AudioClip>});

}  // namespace

QUORVEL_REGISTER(AudioClip);

}  // namespace quorvel
