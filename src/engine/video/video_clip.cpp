/*
 * Loads .ogv files as clips whose pictures stay compressed until they are played, while any Vorbis
 * sound is decoded at once.
 */
#include "engine/video/video_clip.h"

#include "engine/content/resource_file.h"

namespace quorvel {
namespace {

void LoadVideo(ResourceFile& file, std::string_view bytes) {
  VideoClip& clip = file.AddAsset<VideoClip>();
  clip.video = ReadTheora(bytes);
  if (clip.video.hasSound) clip.sound = std::make_shared<SoundData>(DecodeVorbis(bytes));
}

const ResourceFormat theora(".ogv", &LoadVideo, {&kindOf<VideoClip>});

}  // namespace

QUORVEL_REGISTER(VideoClip);

}  // namespace quorvel
