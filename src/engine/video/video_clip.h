#pragma once

#include "engine/audio/sound_data.h"
#include "engine/scene/asset.h"
#include "engine/video/theora_decoder.h"

namespace quorvel {

/// An Ogg Theora file, with its Vorbis sound if it has any.
class VideoClip final : public Asset {
public:
  VideoData video;
  std::shared_ptr<const SoundData> sound;
};

}  // namespace quorvel
